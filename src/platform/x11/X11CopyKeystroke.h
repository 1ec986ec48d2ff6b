#pragma once

#include "platform/Desktop.h"
#include "platform/x11/XcbConnection.h"

#include <optional>

namespace tolvi {

// The keys that copy the selection in an application.
enum class CopyShortcut { controlC, controlShiftC, none };

// Control+C interrupts the program of a terminal. Terminals known to copy with
// Control+Shift+C get that; xterm and the rxvt family have no copy keystroke at all
// (they send Control+Shift+C as an interrupt too), their selection is read from PRIMARY
// instead. Any other application that holds a pseudo-terminal (`holdsPseudoTerminal`),
// or whose process cannot be looked at, is a terminal of unknown keys and gets none.
CopyShortcut copyShortcutFor(const QString &windowClass, bool focusedIsTerminal,
                             std::optional<bool> holdsPseudoTerminal);

// Synthesizes the copy keystroke with XTest into the window that has the input focus,
// which the caller has made the application's, then pings that window
// (_NET_WM_PING): its answer comes once the application has taken the keystroke from
// its queue.
class X11CopyKeystroke final : public CopyKeystroke {
public:
    // Throws PlatformError without an X server or its XTest extension.
    explicit X11CopyKeystroke(const QString &display = {});

    bool modifiersHeld() const override;
    bool send(const RunningApplication &application, bool focusedIsTerminal) override;
    bool keystrokeHandled() override;

private:
    void ping(quint32 window);
    void listenForPongs(bool listen);

    XcbConnection connection_;
    quint32 protocolsAtom_ = 0;
    quint32 pingAtom_ = 0;
    quint32 activeWindowAtom_ = 0;
    struct Ping {
        quint32 window = 0;
        quint32 serial = 0;
    };
    std::optional<Ping> pendingPing_;
    bool pongReceived_ = false;
    quint32 lastSerial_ = 0;
};

} // namespace tolvi
