#pragma once

#include <QProcess>
#include <QStringList>

#include <chrono>

namespace tolvi::test {

// A fixture application on the test's X display, ended with the object. Its standard
// output is collected line by line.
class DesktopApplication {
public:
    DesktopApplication(const QString &program, const QStringList &arguments);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication &) = delete;
    DesktopApplication &operator=(const DesktopApplication &) = delete;

    // The Qt window of test-window/main.cpp and the GTK window of gtk-window.py.
    static QString qtWindow();
    static QString gtkWindow();
    // primary-owner/main.cpp, which owns PRIMARY with a file's bytes and shows nothing.
    static QString primaryOwner();

    qint64 pid() const { return pid_; }
    // The id of its first window, as xdotool names it.
    QString window() const;
    // Double-clicks at a point of its first window, which selects the word there.
    void doubleClick(int x, int y) const;
    // Lines printed so far.
    QStringList lines();
    // Waits for a printed line equal to `line`.
    bool waitForLine(const QString &line, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    void stop();

private:
    QProcess process_;
    qint64 pid_ = 0;
    QByteArray output_;
};

// Runs xdotool on the test's display; its output without the final newline.
QString xdotool(const QStringList &arguments);

} // namespace tolvi::test
