#pragma once

#include "platform/atspi/AtspiAccessibilityPermission.h"
#include "platform/atspi/AtspiFocusedElementReader.h"
#include "platform/QtClipboard.h"
#include "platform/x11/X11ApplicationWatcher.h"
#include "platform/x11/X11CopyKeystroke.h"
#include "platform/x11/X11PrimarySelection.h"

namespace tolvi {

// The desktop services of an X11 session that the selection reader works with. Needs a
// Qt GUI application and an X server; throws PlatformError without one.
struct X11DesktopServices {
    explicit X11DesktopServices(const QString &ownIdentifier)
        : watcher(ownIdentifier)
    {
    }

    X11ApplicationWatcher watcher;
    AtspiAccessibilityPermission permission;
    AtspiFocusedElementReader elements;
    X11PrimarySelection primary;
    QtClipboard clipboard;
    X11CopyKeystroke keystroke;
};

} // namespace tolvi
