#pragma once

#include "platform/PanelKeyboard.h"

#include <QHash>

#include <memory>

struct org_kde_plasma_shell;
struct org_kde_plasma_surface;
struct wl_display;
struct wl_event_queue;

namespace tolvi {

// KWin's own shell protocol (org_kde_plasma_shell, which KWin offers every client):
// the panel's window stays an ordinary window of Qt's, with a plasma surface whose role
// is "notification" and which does not take focus: KWin places it where it is asked to,
// above other windows, and leaves the keyboard where it was (such a window cannot be
// moved). A click into it lets it take focus, which KWin then gives it, and makes it an
// ordinary window again; closing it gives the keyboard back.
//
// It binds the protocol on Qt's own connection to the compositor, on an event queue of
// its own, so that Qt's dispatching is untouched. Needs Qt's Wayland platform.
class KWinPanelKeyboard final : public PanelKeyboard {
public:
    // Nullptr where the compositor does not offer the protocol.
    static std::unique_ptr<KWinPanelKeyboard> connect();
    ~KWinPanelKeyboard() override;

    void keepAway(QWindow *window, QPoint position) override;
    void hand(QWindow *window) override;
    void forget(QWindow *window) override;

private:
    KWinPanelKeyboard(wl_display *display, wl_event_queue *queue, org_kde_plasma_shell *shell);

    wl_display *display_;
    wl_event_queue *queue_;
    org_kde_plasma_shell *shell_;
    QHash<QWindow *, org_kde_plasma_surface *> surfaces_;
};

} // namespace tolvi
