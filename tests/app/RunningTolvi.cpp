/*
 * Runs the TOLVI_APPLICATION binary as a child process, with config and data folders under a
 * temporary home. It counts the program as running while org.tolvi.Tolvi is registered on the
 * session bus. start writes the settings and launches, while restart and the destructor go through
 * stop. request runs a second tolvi with the same environment, and shown reads a window's text by
 * accessible name through AccessibleTree.
 */
#include "app/RunningTolvi.h"

#include "support/AccessibleTree.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace tolvi::test {

using namespace std::chrono_literals;

RunningTolvi::RunningTolvi() = default;

RunningTolvi::~RunningTolvi()
{
    // Ending the object ends the program, so no instance outlives the test and keeps holding the
    // bus name.
    stop();
}

bool RunningTolvi::isRunning()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.tolvi.Tolvi"));
}

QProcessEnvironment RunningTolvi::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropping QT_QPA_PLATFORM keeps the test runner's own platform choice from reaching the
    // program.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    return environment;
}

bool RunningTolvi::start(const QByteArray &settings)
{
    // Settings go under [General], one key=value per line, and the file is overwritten on each
    // start.
    writeFile(home_.filePath(QStringLiteral("config/Tolvi/Tolvi.conf")), "[General]\n" + settings);
    return launch();
}

bool RunningTolvi::restart()
{
    stop();
    return launch();
}

bool RunningTolvi::launch()
{
    process_.setProcessEnvironment(environment());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(TOLVI_APPLICATION), {QStringLiteral("--background")});
    // Success means the bus name appeared within 20 s, not merely that the process started.
    return waitUntil(&isRunning, 20s);
}

void RunningTolvi::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    // terminate asks the program to quit, and if it has not exited after 10 s it is killed.
    if (!process_.waitForFinished(10'000))
        process_.kill();
    process_.waitForFinished(10'000);
    // Waiting for the bus name to go keeps a following launch from taking the old instance for the
    // new one.
    waitUntil([] { return !isRunning(); });
}

int RunningTolvi::request(const QStringList &arguments) const
{
    QProcess request;
    request.setProcessEnvironment(environment());
    request.setProcessChannelMode(QProcess::ForwardedChannels);
    request.start(QStringLiteral(TOLVI_APPLICATION), arguments);
    // -1 reports a request that did not end within 20 s.
    if (!request.waitForFinished(20'000))
        return -1;
    return request.exitCode();
}

std::optional<QString> RunningTolvi::shown(const QString &name) const
{
    return AccessibleTree::text(process_.processId(), name);
}

bool RunningTolvi::translates(const QString &translation, std::chrono::milliseconds timeout) const
{
    return waitUntil([&] { return shown(QStringLiteral("译文")) == translation; }, timeout);
}

std::string RunningTolvi::panes() const
{
    return (shown(QStringLiteral("译文")).value_or(QStringLiteral("no translation pane")) + QStringLiteral(" / ")
            + shown(QStringLiteral("选中的原文")).value_or(QStringLiteral("no source pane")))
        .toStdString();
}

} // namespace tolvi::test
