#include "platform/wayland/WaylandPrimarySelection.h"

#include "core/Error.h"
#include "core/NextEmission.h"
#include "core/ProcessStart.h"
#include "platform/wayland/WaylandCompositor.h"
#include "platform/x11/X11PrimarySelection.h"

#include <QProcess>
#include <QStandardPaths>

namespace tolvi {

WaylandPrimarySelection::WaylandPrimarySelection(std::chrono::milliseconds timeout)
    : timeout_(timeout)
{
    if (WaylandCompositor::offersDataControl(WaylandCompositor::globals())
        && !QStandardPaths::findExecutable(QStringLiteral("wl-paste")).isEmpty()) {
        path_ = Path::dataControl;
        return;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    try {
        xwayland_ = std::make_unique<X11PrimarySelection>(QString(), timeout, X11PrimarySelection::Owner::cannotBeTold);
        path_ = Path::xwayland;
    } catch (const PlatformError &) {
    }
}

WaylandPrimarySelection::~WaylandPrimarySelection() = default;

QCoro::Task<SelectionText> WaylandPrimarySelection::text(qint64 ownerProcessId)
{
    if (ownerProcessId <= 0)
        co_return SelectionText{};
    switch (path_) {
    case Path::dataControl:
        co_return co_await readThroughDataControl();
    case Path::xwayland:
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
    QObject::connect(&paste, &QProcess::readyReadStandardOutput, &paste, [&] {
        bytes += paste.readAllStandardOutput();
        if (bytes.size() > maximumSelectionBytes && !tooLarge) {
            tooLarge = true;
            paste.kill();
        }
    });
    paste.start();
    if (!co_await waitUntilStarted(&paste, timeout_))
        co_return SelectionText{};
    if (paste.state() != QProcess::NotRunning
        && !co_await NextEmission(&paste, &QProcess::finished, timeout_)) {
        paste.kill();
        paste.waitForFinished(1000);
        co_return SelectionText{};
    }
    if (tooLarge)
        co_return SelectionText{std::nullopt, true};
    bytes += paste.readAllStandardOutput();
    // wl-paste fails when nothing is selected or the selection offers no text.
    if (paste.exitStatus() != QProcess::NormalExit || paste.exitCode() != 0 || bytes.isEmpty())
        co_return SelectionText{};
    if (bytes.size() > maximumSelectionBytes)
        co_return SelectionText{std::nullopt, true};
    co_return SelectionText{QString::fromUtf8(bytes), false};
}

} // namespace tolvi
