/*
 * Holds the whole state of a region selection, independent of any window. press anchors a drag on
 * the screen under the pointer, movePointer updates the far corner, and release either discards a
 * drag smaller than minimumSide or finishes with the pixels cut from that screen's picture. cancel
 * and takeWholeScreen finish directly. finish takes effect once, after which every input is
 * ignored; each state change emits changed.
 */
#include "platform/x11/RegionSelection.h"

#include <algorithm>
#include <cmath>

namespace tolvi {

RegionSelection::RegionSelection(QList<Screen> screens, QObject *parent)
    : QObject(parent)
    , screens_(std::move(screens))
{
}

int RegionSelection::screenAt(QPointF position) const
{
    // When screens overlap, the first one in the list wins.
    for (qsizetype i = 0; i < screens_.size(); ++i) {
        if (QRectF(screens_[i].geometry).contains(position))
            return int(i);
    }
    return -1;
}

QRectF RegionSelection::selection() const
{
    if (!anchor_ || !pointer_ || anchorScreen_ < 0)
        return {};
    const QRectF bounds(screens_[anchorScreen_].geometry);
    // The pointer is clamped to the screen where the drag began. On a screen spanning x 0 to 1920,
    // a pointer at 2500 counts as 1920.
    const auto inside = [&bounds](QPointF point) {
        return QPointF(std::clamp(point.x(), bounds.left(), bounds.left() + bounds.width()),
                       std::clamp(point.y(), bounds.top(), bounds.top() + bounds.height()));
    };
    // Normalizing gives a positive size when the drag goes up or left.
    return QRectF(inside(*anchor_), inside(*pointer_)).normalized();
}

QRect RegionSelection::pixelsOf(int screen, QRectF area) const
{
    const Screen &shown = screens_[screen];
    // The scale maps desktop units to picture pixels: a 3840-pixel-wide picture of a 1920-wide
    // screen gives 2.0.
    const double xScale = double(shown.image.width()) / shown.geometry.width();
    const double yScale = double(shown.image.height()) / shown.geometry.height();
    const auto x = [&](double position) { return int(std::lround((position - shown.geometry.x()) * xScale)); };
    const auto y = [&](double position) { return int(std::lround((position - shown.geometry.y()) * yScale)); };
    // QRect's far corner is inclusive, hence the -1. At scale 2, an area from x 100 to 200 maps to
    // pixels 200 to 399, 200 wide.
    const QRect pixels(QPoint(x(area.left()), y(area.top())), QPoint(x(area.right()) - 1, y(area.bottom()) - 1));
    // Rounding can reach past the picture, so the result is cut to the picture's rectangle.
    return pixels.intersected(shown.image.rect());
}

QRect RegionSelection::selectionPixels() const
{
    const QRectF area = selection();
    return area.isEmpty() ? QRect() : pixelsOf(anchorScreen_, area);
}

QString RegionSelection::sizeLabel() const
{
    const QRect pixels = selectionPixels();
    return pixels.isEmpty() ? QString() : QStringLiteral("%1 × %2").arg(pixels.width()).arg(pixels.height());
}

void RegionSelection::movePointer(QPointF position)
{
    if (finished_)
        return;
    pointer_ = position;
    Q_EMIT changed();
}

void RegionSelection::press(QPointF position)
{
    if (finished_)
        return;
    const int screen = screenAt(position);
    if (screen < 0)
        return;
    pointer_ = position;
    anchor_ = position;
    anchorScreen_ = screen;
    Q_EMIT changed();
}

void RegionSelection::release(QPointF position)
{
    if (finished_ || !anchor_)
        return;
    pointer_ = position;
    const QRect pixels = selectionPixels();
    // At scale 1, a 3×50 drag is treated as a click. The anchor is dropped, so the rectangle
    // disappears while the pointer is kept.
    if (pixels.width() < minimumSide || pixels.height() < minimumSide) {
        anchor_.reset();
        anchorScreen_ = -1;
        Q_EMIT changed();
        return;
    }
    finish(screens_[anchorScreen_].image.copy(pixels));
}

void RegionSelection::cancel()
{
    finish(std::nullopt);
}

void RegionSelection::takeWholeScreen()
{
    if (screens_.isEmpty()) {
        finish(std::nullopt);
        return;
    }
    // A pointer outside every screen gives -1, which max turns into the first screen.
    const int screen = pointer_ ? std::max(screenAt(*pointer_), 0) : 0;
    finish(screens_[screen].image);
}

void RegionSelection::finish(std::optional<QImage> result)
{
    // Only the first finish counts; later calls keep the result and emit nothing.
    if (finished_)
        return;
    finished_ = true;
    result_ = std::move(result);
    // Without the anchor, selection() is empty, so the overlays stop drawing the rectangle.
    anchor_.reset();
    Q_EMIT changed();
    // changed comes first so the overlays repaint before anyone reacts to the end.
    Q_EMIT finished();
}

} // namespace tolvi
