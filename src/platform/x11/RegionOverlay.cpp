/*
 * Draws one screen's part of a region selection and hands its input to the shared RegionSelection.
 * Each overlay paints its frozen picture and dims everything outside the rectangle when the drag
 * lies on its screen. It also draws the crosshair and labels, and repaints on every changed
 * signal. Mouse positions are passed on in global coordinates, so the selection keeps tracking a
 * drag while the pointer crosses other overlays. Only the overlay built with takesKeyboard grabs
 * the keyboard, retrying while another client holds it.
 */
#include "platform/x11/RegionOverlay.h"

#include "platform/x11/RegionSelection.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace tolvi {

namespace {

const QColor dim(0, 0, 0, 110);
const QColor accent(0x3d, 0x8b, 0xfd);
const QColor labelBackground(20, 20, 24, 215);
// The keyboard may still be held by whoever opened the overlay (the shortcut's grab).
constexpr int keyboardRetryMs = 50;
// 40 attempts 50 ms apart give up after about two seconds.
constexpr int keyboardAttempts = 40;

} // namespace

RegionOverlay::RegionOverlay(RegionSelection &selection, int screen, QString hint, bool takesKeyboard)
    : selection_(selection)
    , screen_(screen)
    , hint_(std::move(hint))
    , takesKeyboard_(takesKeyboard)
{
    // Bypassing the window manager means nothing places, decorates or focuses the window, so keys
    // arrive only through a grab.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setCursor(Qt::CrossCursor);
    setTitle(hint_);
    // Every overlay connects here, so each state change repaints all of them; qOverload picks the
    // update slot that takes no arguments.
    connect(&selection_, &RegionSelection::changed, this, qOverload<>(&QRasterWindow::update));
}

void RegionOverlay::open()
{
    // screen_ must be an index into the selection's screens.
    const RegionSelection::Screen &shown = selection_.screens()[screen_];
    // Picks the QScreen whose geometry is identical, so the window opens on the matching output.
    // With no match, only the geometry places it.
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry() == shown.geometry)
            setScreen(screen);
    }
    setGeometry(shown.geometry);
    show();
}

void RegionOverlay::exposeEvent(QExposeEvent *event)
{
    QRasterWindow::exposeEvent(event);
    // Without a window manager's focus, the keys come only through a grab.
    if (isExposed() && takesKeyboard_ && keyboardAttempts_ == 0)
        takeKeyboard();
}

void RegionOverlay::takeKeyboard()
{
    ++keyboardAttempts_;
    // Retries until a grab succeeds or the 40th attempt fails; the counter is never reset.
    if (!setKeyboardGrabEnabled(true) && keyboardAttempts_ < keyboardAttempts)
        QTimer::singleShot(keyboardRetryMs, this, &RegionOverlay::takeKeyboard);
}

void RegionOverlay::paintEvent(QPaintEvent *)
{
    const RegionSelection::Screen &shown = selection_.screens()[screen_];
    // Bounds are in window coordinates and logical size, so a scaled picture is drawn down to fit:
    // a 3840×2160 image fills a 1920×1080 screen.
    const QRectF bounds(QPointF(0, 0), QSizeF(shown.geometry.size()));
    const QPointF origin = shown.geometry.topLeft();
    QPainter painter(this);
    painter.drawImage(bounds, shown.image);

    // The selection is in desktop coordinates and is moved into this window's. Overlays of other
    // screens get an empty rectangle and dim everything.
    const QRectF selected =
        selection_.selectionScreen() == screen_ ? selection_.selection().translated(-origin) : QRectF();
    QPainterPath outside;
    outside.addRect(bounds);
    if (!selected.isEmpty()) {
        QPainterPath hole;
        hole.addRect(selected);
        outside = outside.subtracted(hole);
    }
    painter.fillPath(outside, dim);

    const std::optional<QPointF> pointer = selection_.pointer();
    // The crosshair shows only while the pointer is over this screen and no drag is in progress.
    if (pointer && bounds.contains(*pointer - origin) && !selection_.isDragging()) {
        const QPointF at = *pointer - origin;
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
        painter.drawLine(QPointF(0, at.y()), QPointF(bounds.width(), at.y()));
        painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), bounds.height()));
    }
    if (!selected.isEmpty()) {
        painter.setPen(QPen(accent, 1));
        // Moving each edge out by half a pixel puts the 1-pixel pen on whole pixels just outside
        // the rectangle. For a rectangle from x 10 to 110, the lines fall on pixels 9 and 110.
        painter.drawRect(selected.adjusted(-0.5, -0.5, 0.5, 0.5));
        const QPointF below = selected.bottomLeft() + QPointF(0, 6);
        // The label goes 6 px below when 28 px more still fit, else 34 px above. A rectangle
        // ending at y 1060 on a 1080-high screen gives 1094 > 1080, so the label goes above.
        const bool roomBelow = below.y() + 28 < bounds.height();
        paintLabel(painter, selection_.sizeLabel(), roomBelow ? below : selected.topLeft() - QPointF(0, 34), false);
    } else if (!selection_.isDragging()) {
        paintLabel(painter, hint_, QPointF(bounds.width() / 2, 24), true);
    }
}

void RegionOverlay::paintLabel(QPainter &painter, const QString &text, QPointF anchor, bool centred)
{
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.1);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Pads the text by 10 px on each side and 5 px above and below.
    const QSizeF size(metrics.horizontalAdvance(text) + 20, metrics.height() + 10);
    QRectF box(anchor - QPointF(centred ? size.width() / 2 : 0, 0), size);
    const QRectF bounds(QPointF(0, 0), QSizeF(width(), height()));
    // Keeps a 4 px margin from the edges. The max keeps clamp's upper bound at least 4 when the
    // box is wider than the window, as std::clamp needs low ≤ high.
    box.moveLeft(std::clamp(box.left(), 4.0, std::max(4.0, bounds.width() - box.width() - 4)));
    box.moveTop(std::clamp(box.top(), 4.0, std::max(4.0, bounds.height() - box.height() - 4)));
    painter.setRenderHint(QPainter::Antialiasing);
    // A light edge keeps it apart from dark pages too.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(labelBackground);
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
    // Antialiasing is switched off again so later lines and rectangles stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void RegionOverlay::mousePressEvent(QMouseEvent *event)
{
    // The left button starts a drag; the right button cancels the whole selection.
    if (event->button() == Qt::LeftButton)
        selection_.press(event->globalPosition());
    else if (event->button() == Qt::RightButton)
        selection_.cancel();
}

void RegionOverlay::mouseMoveEvent(QMouseEvent *event)
{
    // Every move is passed on, dragging or not, so the crosshair follows the pointer.
    selection_.movePointer(event->globalPosition());
}

void RegionOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        selection_.release(event->globalPosition());
}

void RegionOverlay::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        selection_.cancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        selection_.takeWholeScreen();
        return;
    default:
        QRasterWindow::keyPressEvent(event);
    }
}

} // namespace tolvi
