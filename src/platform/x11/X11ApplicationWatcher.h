#pragma once

#include "platform/Desktop.h"
#include "platform/x11/XcbConnection.h"

#include <QSocketNotifier>

#include <memory>

namespace tolvi {

// The frontmost application on an X11 desktop from EWMH: `_NET_ACTIVE_WINDOW` on the
// root window (watched for changes), the window's `_NET_WM_PID` and `WM_CLASS` class.
// Activation requests go to the window manager as `_NET_ACTIVE_WINDOW` client messages.
// Without a window manager the frontmost application is the one holding the input focus,
// activation raises and focuses its window, and activations are not announced.
// Uses connections of its own, so it works without a Qt GUI application.
class X11ApplicationWatcher final : public ApplicationWatcher {
    Q_OBJECT
public:
    // `display` empty: $DISPLAY. Throws PlatformError when no X server answers.
    explicit X11ApplicationWatcher(QString ownIdentifier, const QString &display = {}, QObject *parent = nullptr);
    ~X11ApplicationWatcher() override;

    std::optional<RunningApplication> frontmost() const override;
    std::optional<RunningApplication> application(qint64 processId) const override;
    bool isTerminated(qint64 processId) const override;
    bool activate(qint64 processId) override;
    qint64 ownProcessId() const override;
    QString ownIdentifier() const override { return ownIdentifier_; }
    QString settingsIdentifier() const override;

private:
    struct Atoms;
    void readEvents();
    bool hasWindowManager() const;
    std::optional<quint32> focusedTopLevel() const;
    QList<quint32> clientWindows() const;
    std::optional<RunningApplication> describeWindow(quint32 window) const;
    std::optional<quint32> windowOf(qint64 processId) const;

    QString ownIdentifier_;
    XcbConnection connection_;
    // Events arrive on a connection of their own: replies read on `connection_` would
    // otherwise pull queued events off the socket behind the notifier's back.
    XcbConnection events_;
    std::unique_ptr<Atoms> atoms_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::optional<qint64> lastActive_;
};

} // namespace tolvi
