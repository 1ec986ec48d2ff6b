#pragma once

#include "platform/Desktop.h"

#include <QHash>

#include <memory>

namespace tolvi {

class AtspiConnection;

// The frontmost application where the window system tells applications nothing about
// other applications' windows (Wayland): the application whose top-level window has the
// active state in AT-SPI, followed through the windows' activation events. Applications
// are named by their accessible application's name, else their process name. Nothing
// can bring another application to the front.
class AtspiApplicationWatcher final : public ApplicationWatcher {
    Q_OBJECT
public:
    explicit AtspiApplicationWatcher(QString ownIdentifier, QObject *parent = nullptr);
    ~AtspiApplicationWatcher() override;

    std::optional<RunningApplication> frontmost() const override;
    std::optional<RunningApplication> application(qint64 processId) const override;
    bool isTerminated(qint64 processId) const override;
    bool activate(qint64) override { return false; }
    qint64 ownProcessId() const override;
    QString ownIdentifier() const override { return ownIdentifier_; }
    QString settingsIdentifier() const override;

private:
    struct Events;
    // Looks for the window that is active now, on the AT-SPI thread.
    void findActiveWindow();
    // An activation (`active` true) or deactivation seen on the AT-SPI thread.
    void windowStateChanged(const RunningApplication &application, bool active);

    QString ownIdentifier_;
    std::shared_ptr<AtspiConnection> atspi_;
    std::shared_ptr<Events> events_;
    std::optional<RunningApplication> active_;
    QHash<qint64, RunningApplication> seen_;
};

} // namespace tolvi
