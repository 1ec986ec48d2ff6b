#pragma once

// The real desktop services of an X11 session, bundled for tests and benchmarks that
// drive the selection reader against real applications. Include only in executables
// that link tolvi_platform and run in a desktop session (run-in-x11-session.sh).
#include "core/Cancellation.h"
#include "platform/QtClipboard.h"
#include "platform/atspi/AtspiAccessibilityPermission.h"
#include "platform/atspi/AtspiFocusedElementReader.h"
#include "platform/x11/X11ApplicationWatcher.h"
#include "platform/x11/X11CopyKeystroke.h"
#include "platform/x11/X11PrimarySelection.h"
#include "selection/SelectedTextReader.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace tolvi::test {

// Brings the application's window to the front; true once it has stayed there a moment
// (a window manager may still be busy with windows that came or went).
inline bool bringToFront(X11ApplicationWatcher &watcher, qint64 pid)
{
    const auto isFront = [&] { return watcher.frontmost() && watcher.frontmost()->processId == pid; };
    return waitUntil([&] {
        if (!isFront()) {
            watcher.activate(pid);
            return false;
        }
        await(sleepFor(std::chrono::milliseconds(100), {}));
        return isFront();
    });
}

struct X11Desktop {
    X11ApplicationWatcher watcher{QStringLiteral("Tolvi")};
    AtspiAccessibilityPermission permission;
    AtspiFocusedElementReader elements;
    X11PrimarySelection primary;
    QtClipboard clipboard;
    X11CopyKeystroke keystroke;

    // Turns the accessibility bus on; false when it does not come on.
    static bool enableAccessibility()
    {
        AtspiAccessibilityPermission permission;
        await(permission.request());
        return waitUntil([&] { return await(permission.isTrusted()); });
    }

    // Turns the accessibility bus off, as a user who withdraws the permission.
    static void disableAccessibility()
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
                                                              QStringLiteral("/org/a11y/bus"),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Set"));
        message.setArguments({QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"),
                              QVariant::fromValue(QDBusVariant(false))});
        QDBusConnection::sessionBus().call(message);
    }

    SelectedTextReader::Services services()
    {
        return {watcher, permission, elements, primary, clipboard, keystroke};
    }

    bool bringToFront(qint64 pid) { return test::bringToFront(watcher, pid); }
};

} // namespace tolvi::test
