#include "ui/common/ScreenRoom.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tolvi::ScreenRoom {

namespace {

QMargins frameMargins(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    const QMargins framed = handle ? handle->frameMargins() : QMargins();
    if (!framed.isNull())
        return framed;
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

// Shrinks a top-level window, as far as its minimum allows, and moves it so that it and
// its frame lie within its screen's work area.
void keepInWorkArea(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen || !window.isWindow() || window.isMaximized() || window.isFullScreen())
        return;
    // A minimum that the window's contents have just lowered reaches the window first.
    if (QLayout *layout = window.layout())
        layout->activate();
    const QRect area = screen->availableGeometry();
    const QMargins margins = frameMargins(window);
    window.resize(window.size().boundedTo(area.size().shrunkBy(margins)));
    QRect framed(window.pos(), window.size().grownBy(margins));
    framed.moveRight(std::min(framed.right(), area.right()));
    framed.moveBottom(std::min(framed.bottom(), area.bottom()));
    framed.moveLeft(std::max(framed.left(), area.left()));
    framed.moveTop(std::max(framed.top(), area.top()));
    if (framed.topLeft() != window.pos())
        window.move(framed.topLeft());
}

// Waits for the window's first move while shown: the window manager placing it.
class Placement final : public QObject {
public:
    explicit Placement(QWidget &window)
        : QObject(&window)
        , window_(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Move && window_.isVisible()) {
            window_.removeEventFilter(this);
            keepInWorkArea(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &window_;
};

} // namespace

QSize frameSize(const QWidget &window)
{
    const QMargins margins = frameMargins(window);
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void keepPlacedInWorkArea(QWidget &window)
{
    new Placement(window);
}

} // namespace tolvi::ScreenRoom
