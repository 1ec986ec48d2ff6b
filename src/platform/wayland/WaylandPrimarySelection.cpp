/*
 * Chooses at construction how PRIMARY can be read in a Wayland session and then reads it for one
 * process. With a data-control manager and wl-paste on the PATH, it runs `wl-paste --list-types`
 * once to learn whether a selection already exists. It then starts a long-running watch; each
 * output line marks a change and records the frontmost application's process id. text reads only
 * when that id matches the owner asked for. Otherwise, with DISPLAY set, reads go to an
 * X11PrimarySelection; failing that, path_ stays none and every read is empty.
 */
#include "platform/wayland/WaylandPrimarySelection.h"

#include "core/Error.h"
#include "core/NextEmission.h"
#include "core/ProcessStart.h"
#include "platform/wayland/WaylandCompositor.h"
#include "platform/x11/X11PrimarySelection.h"

#include <QProcess>
#include <QStandardPaths>

namespace tolvi {

WaylandPrimarySelection::WaylandPrimarySelection(ApplicationWatcher &applications, std::chrono::milliseconds timeout)
    : applications_(applications)
    , timeout_(timeout)
{
    // Both the protocol and the program are needed; either one missing falls through to the
    // XWayland path.
    if (WaylandCompositor::offersDataControl(WaylandCompositor::globals())
        && !QStandardPaths::findExecutable(QStringLiteral("wl-paste")).isEmpty()) {
        path_ = Path::dataControl;
        // Whether a selection is there already decides whether the watch's first report
        // is an old one.
        startState_.setStandardInputFile(QProcess::nullDevice());
        startState_.setStandardOutputFile(QProcess::nullDevice());
        startState_.setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(&startState_, &QProcess::finished, &startState_, [this](int status, QProcess::ExitStatus exit) {
            // A normal exit with code 0 means a type was listed, so a selection already exists and
            // the watch's first report must be skipped.
            followChanges(exit == QProcess::NormalExit && status == 0);
        });
        // The watch starts only from the finished handler, after this check is over.
        startState_.start(QStringLiteral("wl-paste"), {QStringLiteral("--primary"), QStringLiteral("--list-types")});
        return;
    }
    // Without an X server address, path_ stays none.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    try {
        // A PlatformError from the constructor leaves path_ none and xwayland_ null.
        xwayland_ = std::make_unique<X11PrimarySelection>(QString(), timeout);
        path_ = Path::xwayland;
    } catch (const PlatformError &) {
    }
}

WaylandPrimarySelection::~WaylandPrimarySelection()
{
    // Disconnecting first keeps the kill from running the finished handler, which would start the
    // watch during destruction. Each wait is capped at one second.
    for (QProcess *process : {&startState_, &changes_}) {
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
    }
}

void WaylandPrimarySelection::followChanges(bool selectedAtStart)
{
    skipReport_ = selectedAtStart;
    changes_.setStandardInputFile(QProcess::nullDevice());
    changes_.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&changes_, &QProcess::readyReadStandardOutput, &changes_, [this] {
        // Output may arrive in several lines at once or split mid-line. Counting newlines counts
        // each report exactly once, in whichever chunk its newline lands.
        const int reports = changes_.readAllStandardOutput().count('\n');
        for (int i = 0; i < reports; ++i)
            noteChange();
    });
    // The command takes each new selection from its input and reports it with a line.
    changes_.start(QStringLiteral("wl-paste"), {QStringLiteral("--primary"), QStringLiteral("--watch"),
                                                QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                QStringLiteral("cat >/dev/null; echo")});
}

void WaylandPrimarySelection::noteChange()
{
    if (skipReport_) {
        skipReport_ = false;
        return;
    }
    const auto frontmost = applications_.frontmost();
    // With no frontmost application, changedWith_ becomes absent and matches no later owner.
    changedWith_ = frontmost ? std::optional(frontmost->processId) : std::nullopt;
}

QCoro::Task<SelectionText> WaylandPrimarySelection::text(qint64 ownerProcessId)
{
    // A non-positive id never matches, so nothing is read.
    if (ownerProcessId <= 0)
        co_return SelectionText{};
    switch (path_) {
    case Path::dataControl:
        // Example: a change noted while process 1200 was in front lets text(1200) read, while
        // text(1300) gets nothing; an absent changedWith_ matches no id.
        if (changedWith_ != ownerProcessId)
            co_return SelectionText{};
        co_return co_await readThroughDataControl();
    case Path::xwayland:
        // xwayland_ is set in the same step as this path, so it is non-null here.
        co_return co_await xwayland_->text(ownerProcessId);
    case Path::none:
        break;
    }
    co_return SelectionText{};
}

QCoro::Task<SelectionText> WaylandPrimarySelection::readThroughDataControl()
{
    QProcess paste;
    paste.setProgram(QStringLiteral("wl-paste"));
    paste.setArguments({QStringLiteral("--primary"), QStringLiteral("--no-newline"), QStringLiteral("--type"),
                        QStringLiteral("text")});
    paste.setStandardInputFile(QProcess::nullDevice());
    paste.setStandardErrorFile(QProcess::nullDevice());
    QByteArray bytes;
    bool tooLarge = false;
    // The first chunk past the limit kills the process; tooLarge keeps it from being killed again
    // for later chunks.
    QObject::connect(&paste, &QProcess::readyReadStandardOutput, &paste, [&] {
        bytes += paste.readAllStandardOutput();
        if (bytes.size() > maximumSelectionBytes && !tooLarge) {
            tooLarge = true;
            paste.kill();
        }
    });
    paste.start();
    // A false result from waitUntilStarted gives empty text without reading.
    if (!co_await waitUntilStarted(&paste, timeout_))
        co_return SelectionText{};
    // The process may already have finished; otherwise it gets timeout_ to finish, and after that
    // it is killed and given up to a second to exit.
    if (paste.state() != QProcess::NotRunning
        && !co_await NextEmission(&paste, &QProcess::finished, timeout_)) {
        paste.kill();
        paste.waitForFinished(1000);
        co_return SelectionText{};
    }
    // An over-long selection is reported with no text and the second member set to true, not as an
    // empty selection.
    if (tooLarge)
        co_return SelectionText{std::nullopt, true};
    // Output still buffered at exit is collected before the checks.
    bytes += paste.readAllStandardOutput();
    // wl-paste fails when nothing is selected or the selection offers no text.
    if (paste.exitStatus() != QProcess::NormalExit || paste.exitCode() != 0 || bytes.isEmpty())
        co_return SelectionText{};
    // Checked again because the final read can push the total past the limit.
    if (bytes.size() > maximumSelectionBytes)
        co_return SelectionText{std::nullopt, true};
    co_return SelectionText{QString::fromUtf8(bytes), false};
}

} // namespace tolvi
