// The EWMH watcher against a real X server and window manager (run-in-x11-session.sh).
#include "core/Error.h"
#include "platform/X11ApplicationWatcher.h"

#include "core/Cancellation.h"
#include "support/PackagedRuntime.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;

// Waits until `condition` holds, running the event loop; false after `timeout`.
template<typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = 10s)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        test::await(sleepFor(20ms, {}));
    }
    return true;
}

class TestWindow {
public:
    explicit TestWindow(const QString &title)
    {
        process.start(QStringLiteral(TOLVI_TEST_WINDOW), {title});
        process.waitForStarted();
    }
    ~TestWindow()
    {
        process.kill();
        process.waitForFinished();
    }
    qint64 pid() const { return process.processId(); }
    QProcess process;
};

QString xdotool(const QStringList &arguments)
{
    return test::runTool(QStringLiteral("xdotool"), arguments);
}

TEST(X11ApplicationWatcher, FollowsAndRequestsActivation)
{
    X11ApplicationWatcher watcher(QStringLiteral("Tolvi"));
    EXPECT_EQ(watcher.ownProcessId(), qint64(::getpid()));
    EXPECT_EQ(watcher.ownIdentifier(), QStringLiteral("Tolvi"));

    TestWindow first(QStringLiteral("first"));
    TestWindow second(QStringLiteral("second"));
    ASSERT_TRUE(waitUntil([&] { return watcher.activate(first.pid()) && watcher.activate(second.pid()); }))
        << "both windows are managed";
    ASSERT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == second.pid(); }));
    test::await(sleepFor(200ms, {})); // let the announcements of the set-up pass

    QSignalSpy activations(&watcher, &ApplicationWatcher::activated);
    const QString firstWindow = xdotool({QStringLiteral("search"), QStringLiteral("--pid"), QString::number(first.pid())})
                                    .split(QLatin1Char('\n')).first();
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), firstWindow});
    ASSERT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == first.pid(); }));
    ASSERT_TRUE(waitUntil([&] { return !activations.isEmpty() && activations.last().first().toLongLong() == first.pid(); }))
        << "a change of the active window is announced";

    const auto application = watcher.frontmost();
    EXPECT_FALSE(application->identifier.isEmpty());
    EXPECT_FALSE(application->name.isEmpty());
    EXPECT_EQ(watcher.application(first.pid()), application);

    EXPECT_TRUE(watcher.activate(second.pid()));
    EXPECT_TRUE(waitUntil([&] { return watcher.frontmost() && watcher.frontmost()->processId == second.pid(); }))
        << "the window manager honours the activation request";
    EXPECT_TRUE(waitUntil([&] { return activations.last().first().toLongLong() == second.pid(); }));

    EXPECT_FALSE(watcher.isTerminated(first.pid()));
    const qint64 gone = first.pid();
    first.process.kill();
    first.process.waitForFinished();
    EXPECT_TRUE(watcher.isTerminated(gone));
    EXPECT_EQ(watcher.application(gone), std::nullopt);
    EXPECT_FALSE(watcher.activate(gone));
}

TEST(X11ApplicationWatcher, RefusesAMissingServer)
{
    EXPECT_THROW(X11ApplicationWatcher(QStringLiteral("Tolvi"), QStringLiteral(":987")), PlatformError);
}

} // namespace
} // namespace tolvi
