// The EWMH watcher against a real X server and window manager (run-in-x11-session.sh).
#include "core/Error.h"
#include "platform/x11/X11ApplicationWatcher.h"

#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;

// Runs against the session's own X server and window manager.
TEST(X11ApplicationWatcher, FollowsAndRequestsActivation)
{
    X11ApplicationWatcher watcher(QStringLiteral("Tolvi"));
    EXPECT_EQ(watcher.ownProcessId(), qint64(::getpid()));
    EXPECT_EQ(watcher.ownIdentifier(), QStringLiteral("Tolvi"));

    QSignalSpy activations(&watcher, &ApplicationWatcher::activated);
    DesktopApplication first(DesktopApplication::qtWindow(), {QStringLiteral("first")});
    DesktopApplication second(DesktopApplication::qtWindow(), {QStringLiteral("second")});
    // Retried until both requests succeed, since a new window may not be managed yet. The second
    // window ends up active.
    ASSERT_TRUE(waitUntil([&] { return watcher.activate(first.pid()) && watcher.activate(second.pid()); }))
        << "both windows are managed";
    ASSERT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == second.pid(); }));
    // The set-up's announcements end with the second window's; later ones are the test's.
    ASSERT_TRUE(waitUntil([&] { return !activations.isEmpty() && activations.last().first().toLongLong() == second.pid(); }));
    // Drops the set-up's announcements, so that from here on `last()` reflects only the test's own
    // changes.
    activations.clear();

    // The activation comes from outside the watcher, so the watcher has to notice a change it did
    // not request.
    test::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), first.window()});
    ASSERT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == first.pid(); }));
    ASSERT_TRUE(waitUntil([&] { return !activations.isEmpty() && activations.last().first().toLongLong() == first.pid(); }))
        << "a change of the active window is announced";

    const auto application = watcher.frontmost();
    EXPECT_FALSE(application->identifier.isEmpty());
    EXPECT_FALSE(application->name.isEmpty());
    // Looking the process up by id gives the same record as frontmost.
    EXPECT_EQ(watcher.application(first.pid()), application);

    EXPECT_TRUE(watcher.activate(second.pid()));
    EXPECT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == second.pid(); }))
        << "the window manager honours the activation request";
    // The spy already holds the first window's announcement, so `last()` has an element to read.
    EXPECT_TRUE(waitUntil([&] { return activations.last().first().toLongLong() == second.pid(); }));

    EXPECT_FALSE(watcher.isTerminated(first.pid()));
    // The process id is kept before stop, so it can still be used to ask about the ended process.
    const qint64 gone = first.pid();
    first.stop();
    EXPECT_TRUE(watcher.isTerminated(gone));
    EXPECT_EQ(watcher.application(gone), std::nullopt);
    EXPECT_FALSE(watcher.activate(gone));
}

// An X server of its own, without a window manager.
class BareXServer {
public:
    BareXServer()
    {
        // With -displayfd 1, Xvfb picks a free display number and writes it to its stdout as one
        // line.
        process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // If no line ever arrives, `display` stays just ":", which the test then asserts against.
        waitUntil([&] { return process.canReadLine(); });
        display = QLatin1Char(':') + QString::fromLatin1(process.readLine().trimmed());
    }
    ~BareXServer()
    {
        // Killed and reaped, so each test's server ends with its test.
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
    QString display;
};

TEST(X11ApplicationWatcher, WithoutAWindowManagerFollowsTheInputFocus)
{
    BareXServer server;
    ASSERT_NE(server.display, QStringLiteral(":"));
    X11ApplicationWatcher watcher(QStringLiteral("Tolvi"), server.display);
    // The windows are started through env with DISPLAY set, so they open on the bare server and
    // not the session's.
    const auto onServer = [&](const char *title) {
        return QStringList{QStringLiteral("DISPLAY=") + server.display, DesktopApplication::qtWindow(),
                           QString::fromUtf8(title)};
    };
    DesktopApplication first(QStringLiteral("env"), onServer("first"));
    DesktopApplication second(QStringLiteral("env"), onServer("second"));
    ASSERT_TRUE(first.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(second.waitForLine(QStringLiteral("ready")));
    // Goes first, second and back to first, so the watcher must follow a return to an earlier
    // window, not only its first activation.
    for (const qint64 pid : {first.pid(), second.pid(), first.pid()}) {
        EXPECT_TRUE(watcher.activate(pid));
        EXPECT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == pid; }));
    }
    EXPECT_EQ(watcher.application(second.pid())->processId, second.pid());
    EXPECT_FALSE(watcher.application(second.pid())->identifier.isEmpty());
}

TEST(X11ApplicationWatcher, RefusesAMissingServer)
{
    // Expects the constructor to throw PlatformError when no server answers on that display.
    EXPECT_THROW(X11ApplicationWatcher(QStringLiteral("Tolvi"), QStringLiteral(":987")), PlatformError);
}

} // namespace
} // namespace tolvi
