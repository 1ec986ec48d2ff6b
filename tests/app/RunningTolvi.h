#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace tolvi::test {

// The real program, started as a desktop starts it in the session the test runs in (Qt
// chooses its platform itself), with a home of its own; ended with the object. What it
// shows is read through AT-SPI, as a screen reader reads it.
class RunningTolvi {
public:
    RunningTolvi();
    ~RunningTolvi();
    RunningTolvi(const RunningTolvi &) = delete;
    RunningTolvi &operator=(const RunningTolvi &) = delete;

    // Writes the settings ("key=value" lines) and starts it in the background; true once
    // it owns org.tolvi.Tolvi.
    bool start(const QByteArray &settings);
    // Starts it again with the settings and the home it has.
    bool restart();
    void stop();
    // Runs `tolvi ARGUMENTS` beside it, as the desktop's own shortcut does; its exit code.
    int request(const QStringList &arguments) const;

    qint64 pid() const { return process_.processId(); }
    QProcessEnvironment environment() const;
    // What the element named `name` shows, or nothing.
    std::optional<QString> shown(const QString &name) const;
    // Waits until the panel shows `translation` in its translation pane.
    bool translates(const QString &translation, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    // The translation pane's text, the source pane's, for messages.
    std::string panes() const;

    static bool isRunning();

private:
    bool launch();

    QTemporaryDir home_;
    QProcess process_;
};

} // namespace tolvi::test
