#pragma once

#include "platform/Desktop.h"

#include <QProcess>

#include <chrono>
#include <memory>
#include <optional>

namespace tolvi {

class X11PrimarySelection;

// The PRIMARY selection in a Wayland session, read only where it can be tied to the
// source application. Wayland does not tell who owns a selection, but only the client
// with the keyboard can set it: through the data-control protocol (where the compositor
// offers it) Tolvi follows each change with `wl-paste --watch` and notes the application
// in front at that moment, and reads the selection (`wl-paste --primary`) only for that
// application. Otherwise XWayland's X11 PRIMARY is read when an X server is reachable and
// one of the source's own X11 windows owns it; otherwise never.
class WaylandPrimarySelection final : public PrimarySelection {
public:
    enum class Path { dataControl, xwayland, none };

    explicit WaylandPrimarySelection(ApplicationWatcher &applications,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(1));
    ~WaylandPrimarySelection() override;

    Path path() const { return path_; }
    QCoro::Task<SelectionText> text(qint64 ownerProcessId) override;
    // Through data-control: the application that was in front when the selection last
    // changed; absent before the first change Tolvi saw.
    std::optional<qint64> lastChangedWith() const { return changedWith_; }
    // Through data-control: whether changes are followed. A selection that was there at
    // the start is reported once when the watch begins; until then a new one made
    // meanwhile would be taken for it, and stays without an application.
    bool followsChanges() const { return changes_.state() == QProcess::Running && !skipReport_; }

private:
    void followChanges(bool selectedAtStart);
    void noteChange();
    QCoro::Task<SelectionText> readThroughDataControl();

    ApplicationWatcher &applications_;
    std::chrono::milliseconds timeout_;
    std::unique_ptr<X11PrimarySelection> xwayland_;
    Path path_ = Path::none;
    QProcess startState_;
    QProcess changes_;
    // The first report of the watch is the selection that was there before: its origin
    // is not known.
    bool skipReport_ = false;
    std::optional<qint64> changedWith_; // the application in front at the last change
};

} // namespace tolvi
