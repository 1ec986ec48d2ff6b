#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <optional>

namespace tolvi {

// The state of the region overlay, without any window: frozen pictures of the screens,
// where the pointer is, the rectangle being dragged and how it ends. Positions are in
// the desktop's coordinates (Qt's device-independent pixels); the result is cut from the
// screen's own picture in its pixels, so a scaled screen gives every pixel it shows.
// A rectangle stays within the screen where the drag began.
class RegionSelection final : public QObject {
    Q_OBJECT
public:
    struct Screen {
        QRect geometry; // where the screen lies on the desktop
        QImage image;   // its pixels when the overlay opened
    };

    // Smaller drags (in pixels, either side) are clicks: they choose nothing.
    static constexpr int minimumSide = 4;

    explicit RegionSelection(QList<Screen> screens, QObject *parent = nullptr);

    const QList<Screen> &screens() const { return screens_; }
    // The screen at a position; -1 for none.
    int screenAt(QPointF position) const;
    // Where the pointer was last seen; absent before.
    const std::optional<QPointF> &pointer() const { return pointer_; }
    bool isDragging() const { return anchor_.has_value(); }
    // The rectangle being dragged; empty while there is none.
    QRectF selection() const;
    // The screen of the rectangle; -1 while there is none.
    int selectionScreen() const { return anchorScreen_; }
    // The rectangle in the pixels of its screen's picture.
    QRect selectionPixels() const;
    // Its size in pixels, "640 × 480"; empty while there is no rectangle.
    QString sizeLabel() const;

    bool isFinished() const { return finished_; }
    // The pixels chosen; absent while not finished and when cancelled.
    const std::optional<QImage> &result() const { return result_; }

    void movePointer(QPointF position);
    void press(QPointF position);
    void release(QPointF position);
    // Escape: nothing is chosen.
    void cancel();
    // Enter: the whole screen under the pointer (the first screen when the pointer is elsewhere).
    void takeWholeScreen();

Q_SIGNALS:
    void changed();
    void finished();

private:
    QRect pixelsOf(int screen, QRectF area) const;
    void finish(std::optional<QImage> result);

    QList<Screen> screens_;
    std::optional<QPointF> pointer_;
    std::optional<QPointF> anchor_;
    int anchorScreen_ = -1;
    bool finished_ = false;
    std::optional<QImage> result_;
};

} // namespace tolvi
