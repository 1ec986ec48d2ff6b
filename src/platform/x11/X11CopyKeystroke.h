#pragma once

#include "platform/Desktop.h"
#include "platform/x11/XcbConnection.h"

namespace tolvi {

// The keys that copy the selection in an application.
enum class CopyShortcut { controlC, controlShiftC, none };

// Terminal emulators turn Control+C into an interrupt of their program. Most copy with
// Control+Shift+C; xterm and the rxvt family have no copy keystroke at all (they send
// Control+Shift+C as an interrupt too), their selection is read from PRIMARY instead.
CopyShortcut copyShortcutFor(const QString &windowClass, bool focusedIsTerminal);

// Synthesizes the copy keystroke with XTest into the window that has the input focus,
// which the caller has made the application's.
class X11CopyKeystroke final : public CopyKeystroke {
public:
    // Throws PlatformError without an X server or its XTest extension.
    explicit X11CopyKeystroke(const QString &display = {});

    bool modifiersHeld() const override;
    bool send(const RunningApplication &application, bool focusedIsTerminal) override;

private:
    XcbConnection connection_;
};

} // namespace tolvi
