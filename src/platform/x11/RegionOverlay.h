#pragma once

#include <QRasterWindow>

namespace tolvi {

class RegionSelection;

// One screen of the region overlay: its frozen picture, dimmed outside the rectangle
// being dragged, with a crosshair at the pointer, the rectangle's size in pixels and a
// line that says what to do. It renders the selection's state and hands it the pointer
// and the keys. It lies over the screen above every other window, outside the window
// manager's care, and takes the keyboard while it is shown.
class RegionOverlay final : public QRasterWindow {
    Q_OBJECT
public:
    // `takesKeyboard`: this screen's overlay receives the keys of all of them.
    RegionOverlay(RegionSelection &selection, int screen, QString hint, bool takesKeyboard);

    // Shows the overlay over its screen.
    void open();

protected:
    void paintEvent(QPaintEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void takeKeyboard();
    void paintLabel(QPainter &painter, const QString &text, QPointF anchor, bool centred);

    RegionSelection &selection_;
    int screen_;
    QString hint_;
    bool takesKeyboard_;
    int keyboardAttempts_ = 0;
};

} // namespace tolvi
