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
// it) and checks that the portal offers global shortcuts. registerKey makes a session
// for the key that declares the shortcut in its options: portals of one generation
// (KDE Plasma 5.27's) bind it there and report the binding in the session's answer,
// which is then taken as it is; otherwise the shortcut is bound in the session. A
// session binds once: another key takes a new session, and unregisterKey closes it.
// Each key's session has the same token in every run, so that a desktop that names
// its shortcut component after the token keeps it, and the trigger the user chose in
// the desktop's settings, across restarts. Nothing blocks: outcomes arrive through
// offeredChanged, boundTriggerChanged and registrationFailed. A failed binding leaves
// nothing registered. boundTrigger is the desktop's description of the trigger it
// bound ("Ctrl+Alt+T"), even when it is the one asked for: the two are written in
// different formats. The shortcut's description is in the interface language at the
// time of the binding.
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
    // The session_handle_token of the key's sessions.
    static QString sessionToken(Key key);

private Q_SLOTS:
    void onActivated(const QDBusMessage &message);
    void onSessionClosed(const QDBusMessage &message);

private:
    struct Session {
        QString path;
        // The key it was made for.
        Key key = Key::t;
        // Whether the desktop bound the shortcut when making it, or was asked to.
        bool bindAsked = false;
        // Cancelled when the session ends: its bind stops waiting.
        CancellationSource lifetime;
    };

    // Brings the portal's state to the wanted one; one run at a time.
    void reconcile();
    QCoro::Task<void> run();
    // What the session's answer said of the shortcut: a status, or the trigger bound
    // (empty when the desktop holds the shortcut without one).
    void acceptCreationAnswer(int status, const QString &trigger);
    void openSession(const QString &path, Key key);
    // Tells the portal when `closeInPortal`.
    void endSession(bool closeInPortal);
    void closeInPortal(const QString &session);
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
    std::optional<Key> wanted_;
    // Whether a key was registered before; the first one restores the stored choice.
    bool registered_ = false;
    bool restoring_ = false;
    std::optional<Session> session_;
    QString boundTrigger_;
    bool running_ = false;
    bool again_ = false;
};

} // namespace tolvi
