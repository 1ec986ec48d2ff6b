#pragma once

#include <QDBusConnection>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace tolvi::test {

class PrivateBus;

// The interfaces the portal offers besides its control interface.
struct PortalInterfaces {
    bool globalShortcuts = true;
    bool registry = true;
    // The generation of KDE Plasma 5.27's portal: shortcuts are bound when a session is
    // made, from its options (see tests/support/portal-service).
    bool bindsAtCreation = false;
    bool screenshot = true;
};

// tests/support/portal-service: the desktop portal's global shortcuts and screenshots
// played by a process of our own on a private bus, steered and read through its control
// interface (blocking calls from a connection of its own).
class PortalService {
public:
    // Starts the service and waits until it owns the portal's name.
    explicit PortalService(PrivateBus &bus, PortalInterfaces interfaces = {});
    // The same on the session bus, for tests that run in a desktop session of their own.
    explicit PortalService(PortalInterfaces interfaces = {});
    ~PortalService();
    PortalService(const PortalService &) = delete;
    PortalService &operator=(const PortalService &) = delete;

    // The application id registered; empty before.
    QString registered();
    uint bindCount();
    // Each shortcut of each bind: "session", "id", "description", "preferred_trigger", "parent_window".
    QList<QVariantMap> bindings();
    QStringList openSessions();
    QStringList sessionsClosedByClient();
    // Each shortcut declared in CreateSession's options: "session", "id", "description", "preferred_trigger".
    QList<QVariantMap> declarations();
    uint settingsPagesOpened();
    // The user's own trigger for a shortcut of a component (a session token) in the desktop's settings.
    void setComponentTrigger(const QString &component, const QString &id, const QString &trigger);
    // Another application holds the trigger ("Ctrl+Alt+T").
    void takeTrigger(const QString &trigger);

    void activate(const QString &session, const QString &id, const QString &token);
    void refuseNextBind(uint response);
    void answerNextBindWith(const QString &answer);
    void setTrigger(const QString &trigger);
    void answerBeforeReply(bool before);
    void closeSession(const QString &session);
    // The picture file the next screenshots answer with.
    void setScreenshot(const QString &path);
    // The next screenshot ends with this response (1: the user cancelled, 2: other).
    void refuseNextScreenshot(uint response);
    // Each Screenshot call's options ("interactive", "modal", ...) and its "parent_window".
    QList<QVariantMap> screenshots();
    // Holds the answers of `method` until release().
    void hold(const QString &method);
    uint held();
    void release();

private:
    PortalService(const QString &busAddress, QDBusConnection connection, PortalInterfaces interfaces);
    QVariant control(const QString &method, const QVariantList &arguments = {});

    QDBusConnection bus_;
    QProcess process_;
};

} // namespace tolvi::test
