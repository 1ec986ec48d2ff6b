#pragma once

#include <QPoint>

class QWindow;

namespace tolvi {

// Whether the selection panel leaves the keyboard with the application the selection
// came from when it opens. Where the desktop lets a window be shown that takes no
// keyboard, the panel is such a window until the user clicks into it; elsewhere the
// desktop decides, and the panel gives the keyboard back when it closes.
class PanelKeyboard {
public:
    virtual ~PanelKeyboard() = default;

    // `window` was just shown, before anything of it was drawn: it takes no keyboard and
    // stands at `position` (in screen coordinates) where the desktop allows.
    virtual void keepAway(QWindow *window, QPoint position) = 0;
    // The user clicked into `window`: it takes the keyboard now.
    virtual void hand(QWindow *window) = 0;
    // `window` was hidden.
    virtual void forget(QWindow *window) = 0;
};

// Where the desktop decides: under X11 a window shown without activation leaves the
// keyboard where it was; elsewhere the compositor gives it to the panel or not.
class DesktopDecidesKeyboard final : public PanelKeyboard {
public:
    void keepAway(QWindow *, QPoint) override {}
    void hand(QWindow *) override {}
    void forget(QWindow *) override {}
};

} // namespace tolvi
