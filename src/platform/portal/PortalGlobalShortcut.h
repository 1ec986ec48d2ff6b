#pragma once

#include "core/Cancellation.h"
#include "platform/GlobalShortcut.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace tolvi {

// The shortcut through the desktop portal's GlobalShortcuts interface
// (org.freedesktop.portal.GlobalShortcuts of org.freedesktop.portal.Desktop), for
// Wayland sessions, where applications cannot grab keys themselves. The desktop keeps
// the shortcut of one action ("translate-selection", "translate-region") in a session of
// Tolvi's and binds it, perhaps after asking the user, perhaps to another trigger than
// the one asked for.
//
// installHandler registers Tolvi with the portal (its host registry; older portals lack
// it), checks that the portal offers global shortcuts and creates a session.
// registerKey binds the shortcut in the session, once it exists. A session binds once:
// another key takes a new session, and unregisterKey closes it. Nothing blocks:
// outcomes arrive through offeredChanged, boundTriggerChanged and registrationFailed.
// A failed binding leaves nothing registered. boundTrigger is the desktop's description
// of the trigger it bound ("Ctrl+Alt+T"), even when it is the one asked for: the two
// are written in different formats. The shortcut's description is in the interface
// language at the time of the binding.
class PortalGlobalShortcut final : public GlobalShortcut {
    Q_OBJECT
public:
    // Statuses of failures; the first two are the portal's own responses.
    static constexpr int cancelledByUser = 1;  // the user dismissed the desktop's question
    static constexpr int refusedByPortal = 2;  // the portal failed, or bound no trigger
    static constexpr int notOffered = 3;       // no portal, or one without global shortcuts
    static constexpr int unreadableAnswer = 4; // an answer of another shape than the portal's
    static constexpr int callFailed = 5;       // an error reply to a call
    static constexpr int closedByDesktop = 6;  // the desktop ended the session of the binding

    static const QString applicationId;

    // What the shortcut does: its id in the portal and the description the desktop shows
    // (a message key).
    struct Action {
        QString id;
        QString description;
    };
    static Action selectionAction();
    static Action regionAction();

    // `bus`: the connection the portal is reached on, the desktop's session bus.
    explicit PortalGlobalShortcut(QDBusConnection bus, Action action = selectionAction(), QObject *parent = nullptr);
    ~PortalGlobalShortcut() override;

    int installHandler() override;
    int registerKey(Key key) override;
    void unregisterKey() override;
    bool isOffered() const override { return offered_; }
    QString boundTrigger() const override { return boundTrigger_; }

    // The trigger asked for, in the XDG shortcuts format.
    static QString preferredTrigger(Key key);

private Q_SLOTS:
    void onActivated(const QDBusMessage &message);
    void onSessionClosed(const QDBusMessage &message);

private:
    struct Session {
        QString path;
        // The key bound or being bound in it; none while it is fresh.
        std::optional<Key> key;
        // Cancelled when the session ends: its bind stops waiting.
        CancellationSource lifetime;
    };

    // Brings the portal's state to the wanted one; one run at a time.
    void reconcile();
    QCoro::Task<void> run();
    void openSession(const QString &path);
    // Tells the portal when `closeInPortal`.
    void endSession(bool closeInPortal);
    void fail(int status);
    void setOffered(bool offered);
    void setBoundTrigger(const QString &trigger);

    QDBusConnection bus_;
    Action action_;
    // Cancelled on destruction: every wait ends.
    CancellationSource alive_;
    bool installed_ = false;
    // Whether the portal was asked whether it offers global shortcuts.
    bool checked_ = false;
    bool offered_ = true;
    // Whether a session was asked for: the first is made at installation, the others for a key.
    bool sessionAttempted_ = false;
    std::optional<Key> wanted_;
    std::optional<Session> session_;
    QString boundTrigger_;
    bool running_ = false;
    bool again_ = false;
};

} // namespace tolvi
