#include "platform/portal/PortalGlobalShortcut.h"

#include "localization/AppLocalization.h"
#include "platform/portal/PortalArguments.h"
#include "platform/portal/PortalCalls.h"

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPointer>

namespace tolvi {

const QString PortalGlobalShortcut::applicationId = QStringLiteral("org.tolvi.Tolvi");

PortalGlobalShortcut::Action PortalGlobalShortcut::selectionAction()
{
    return {QStringLiteral("translate-selection"), QStringLiteral("选区翻译")};
}

PortalGlobalShortcut::Action PortalGlobalShortcut::regionAction()
{
    return {QStringLiteral("translate-region"), QStringLiteral("翻译屏幕区域…")};
}

namespace {

const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString registryInterface = QStringLiteral("org.freedesktop.host.portal.Registry");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

using portal::RequestOutcome;

QDBusMessage portalCall(const QString &interface, const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(portal::service, portal::desktopPath, interface, method);
    message.setArguments(arguments);
    return message;
}

// A session's creation or a binding: 0 and the session's path or the bound trigger, or
// the status of the failure.
struct Outcome {
    int status = 0;
    QString value;
};

int statusOf(const RequestOutcome &outcome)
{
    switch (outcome.kind) {
    case RequestOutcome::Kind::answered:
        if (outcome.response == 0)
            return 0;
        return outcome.response == 1 ? PortalGlobalShortcut::cancelledByUser : PortalGlobalShortcut::refusedByPortal;
    case RequestOutcome::Kind::refused:
        return PortalGlobalShortcut::callFailed;
    case RequestOutcome::Kind::malformed:
    case RequestOutcome::Kind::cancelled:
        break;
    }
    return PortalGlobalShortcut::unreadableAnswer;
}

// Registers Tolvi with the portal, then asks whether the portal offers global shortcuts:
// an interface that has no version is not there. Nullopt once cancelled.
QCoro::Task<std::optional<bool>> askOffered(QDBusConnection bus, CancellationToken token)
{
    // Whatever the answer, the portal may still know Tolvi: older portals lack the
    // registry and tell applications apart by other means.
    const QDBusMessage registration = portalCall(registryInterface, QStringLiteral("Register"),
                                                 {PortalGlobalShortcut::applicationId, QVariantMap()});
    const std::optional<QDBusMessage> registered = co_await portal::call(bus, registration, token);
    if (!registered)
        co_return std::nullopt;
    const QDBusMessage question = portalCall(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                             {shortcutsInterface, QStringLiteral("version")});
    const std::optional<QDBusMessage> version = co_await portal::call(bus, question, token);
    if (!version)
        co_return std::nullopt;
    if (version->type() != QDBusMessage::ReplyMessage || version->signature() != QLatin1String("v"))
        co_return false;
    const QVariant value = qvariant_cast<QDBusVariant>(version->arguments().constFirst()).variant();
    co_return value.metaType() == QMetaType::fromType<uint>() && value.toUInt() >= 1;
}

portal::ShortcutList shortcutsToBind(const PortalGlobalShortcut::Action &action, PortalGlobalShortcut::Key key)
{
    return {{action.id,
             {{QStringLiteral("description"), AppLocalization::text(action.description)},
              {QStringLiteral("preferred_trigger"), PortalGlobalShortcut::preferredTrigger(key)}}}};
}

// What the portal said of Tolvi's shortcut in an answer's "shortcuts": nullopt when it
// named no such shortcut, otherwise 0 and the trigger's description (empty when the
// desktop holds the shortcut without a trigger), or the status of an unreadable answer.
std::optional<Outcome> shortcutIn(const QVariantMap &results, const QString &shortcutId)
{
    const std::optional<portal::ShortcutList> listed = portal::shortcutList(results.value(QStringLiteral("shortcuts")));
    if (!listed)
        return std::nullopt;
    for (const portal::Shortcut &shortcut : *listed) {
        if (shortcut.id != shortcutId)
            continue;
        const std::optional<QString> trigger =
            portal::stringIn(shortcut.properties, QStringLiteral("trigger_description"));
        if (!trigger)
            return Outcome{PortalGlobalShortcut::unreadableAnswer, {}};
        return Outcome{0, *trigger};
    }
    return std::nullopt;
}

// A session made for `key`, and what its answer said of the shortcut.
struct Created {
    int status = 0;
    QString session;
    std::optional<Outcome> shortcut;
};

// The shortcut is declared in the options too: portals whose desktop binds shortcuts
// when the session is made (KDE Plasma 5.27's) take it from there and answer with the
// binding; later ones ignore options they do not know. Nullopt once cancelled.
QCoro::Task<std::optional<Created>> createSession(QDBusConnection bus, PortalGlobalShortcut::Action action,
                                                  PortalGlobalShortcut::Key key, CancellationToken token)
{
    const QVariantMap options{{QStringLiteral("session_handle_token"), PortalGlobalShortcut::sessionToken(key)},
                              {QStringLiteral("shortcuts"), QVariant::fromValue(shortcutsToBind(action, key))}};
    const QDBusMessage creation = portalCall(shortcutsInterface, QStringLiteral("CreateSession"), {options});
    const RequestOutcome outcome = co_await portal::callThroughRequest(bus, creation, token);
    if (outcome.kind == RequestOutcome::Kind::cancelled)
        co_return std::nullopt;
    if (const int status = statusOf(outcome))
        co_return Created{status, {}, std::nullopt};
    const std::optional<QString> session = portal::objectPathIn(outcome.results, QStringLiteral("session_handle"));
    if (!session)
        co_return Created{PortalGlobalShortcut::unreadableAnswer, {}, std::nullopt};
    co_return Created{0, *session, shortcutIn(outcome.results, action.id)};
}

// Nullopt once cancelled.
QCoro::Task<std::optional<Outcome>> bindShortcut(QDBusConnection bus, QString session,
                                                 PortalGlobalShortcut::Action action, PortalGlobalShortcut::Key key,
                                                 CancellationToken token)
{
    const QDBusMessage binding = portalCall(shortcutsInterface, QStringLiteral("BindShortcuts"),
                                            {QVariant::fromValue(QDBusObjectPath(session)),
                                             QVariant::fromValue(shortcutsToBind(action, key)), QString(), QVariantMap()});
    const RequestOutcome outcome = co_await portal::callThroughRequest(bus, binding, token);
    if (outcome.kind == RequestOutcome::Kind::cancelled)
        co_return std::nullopt;
    if (const int status = statusOf(outcome))
        co_return Outcome{status, {}};
    if (!portal::shortcutList(outcome.results.value(QStringLiteral("shortcuts"))))
        co_return Outcome{PortalGlobalShortcut::unreadableAnswer, {}};
    const std::optional<Outcome> bound = shortcutIn(outcome.results, action.id);
    // Left out, or listed without a trigger: the user gave it none.
    if (!bound || (bound->status == 0 && bound->value.isEmpty()))
        co_return Outcome{PortalGlobalShortcut::refusedByPortal, {}};
    co_return *bound;
}

} // namespace

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, Action action, QObject *parent)
    : GlobalShortcut(parent)
    , bus_(std::move(bus))
    , action_(std::move(action))
{
    portal::registerArgumentTypes();
}

PortalGlobalShortcut::~PortalGlobalShortcut()
{
    endSession(true);
    alive_.cancel();
}

QString PortalGlobalShortcut::preferredTrigger(Key key)
{
    switch (key) {
    case Key::t:
        return QStringLiteral("CTRL+ALT+t");
    case Key::space:
        return QStringLiteral("CTRL+ALT+space");
    case Key::r:
        return QStringLiteral("CTRL+ALT+r");
    case Key::o:
        return QStringLiteral("CTRL+ALT+o");
    }
    Q_UNREACHABLE();
}

QString PortalGlobalShortcut::sessionToken(Key key)
{
    switch (key) {
    case Key::t:
        return QStringLiteral("Tolvi_CtrlAltT");
    case Key::space:
        return QStringLiteral("Tolvi_CtrlAltSpace");
    case Key::r:
        return QStringLiteral("Tolvi_CtrlAltR");
    case Key::o:
        return QStringLiteral("Tolvi_CtrlAltO");
    }
    Q_UNREACHABLE();
}

int PortalGlobalShortcut::installHandler()
{
    if (installed_)
        return 0;
    installed_ = true;
    // Failing for want of a bus, this shows in the check that follows: nothing is offered.
    bus_.connect(portal::service, portal::desktopPath, shortcutsInterface, QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusMessage)));
    reconcile();
    return 0;
}

int PortalGlobalShortcut::registerKey(Key key)
{
    if (checked_ && !offered_)
        return notOffered;
    if (session_ && session_->key != key) {
        endSession(true);
        setBoundTrigger({});
    }
    wanted_ = key;
    restoring_ = !registered_;
    registered_ = true;
    reconcile();
    return 0;
}

void PortalGlobalShortcut::unregisterKey()
{
    wanted_.reset();
    endSession(true);
    setBoundTrigger({});
}

void PortalGlobalShortcut::reconcile()
{
    if (installed_ && !running_)
        run();
}

QCoro::Task<void> PortalGlobalShortcut::run()
{
    // Signals emitted here may reach a receiver that destroys this object.
    const QPointer<PortalGlobalShortcut> self(this);
    const CancellationToken alive = alive_.token();
    const QDBusConnection bus = bus_;
    running_ = true;
    for (;;) {
        if (!checked_) {
            const std::optional<bool> offered = co_await askOffered(bus, alive);
            if (!self)
                co_return;
            checked_ = true;
            const bool failed = !offered.value_or(false) && wanted_.has_value();
            setOffered(offered.value_or(false));
            if (!self)
                co_return;
            if (failed)
                fail(notOffered);
            if (!self)
                co_return;
            continue;
        }
        if (!offered_ || !wanted_)
            break;
        if (!session_) {
            const Key key = *wanted_;
            const std::optional<Created> created = co_await createSession(bus, action_, key, alive);
            if (!self)
                co_return;
            if (!created)
                break;
            // Another key, or none, was asked for meanwhile.
            if (wanted_ != key) {
                if (created->status == 0)
                    closeInPortal(created->session);
                continue;
            }
            if (created->status != 0) {
                fail(created->status);
                if (!self)
                    co_return;
                continue;
            }
            openSession(created->session, key);
            if (created->shortcut)
                acceptCreationAnswer(created->shortcut->status, created->shortcut->value);
            if (!self)
                co_return;
            continue;
        }
        if (session_->bindAsked)
            break;
        session_->bindAsked = true;
        const QString path = session_->path;
        const std::optional<Outcome> bound =
            co_await bindShortcut(bus, path, action_, session_->key, session_->lifetime.token());
        if (!self)
            co_return;
        // A session that ended meanwhile is no longer the one to report on.
        if (!bound || !session_ || session_->path != path)
            continue;
        if (bound->status == 0)
            setBoundTrigger(bound->value);
        else
            fail(bound->status);
        if (!self)
            co_return;
    }
    running_ = false;
}

void PortalGlobalShortcut::acceptCreationAnswer(int status, const QString &trigger)
{
    if (status != 0) {
        fail(status);
    } else if (!trigger.isEmpty()) {
        session_->bindAsked = true;
        setBoundTrigger(trigger);
    } else if (restoring_) {
        // The desktop holds the shortcut without a trigger: the user removed it, or another
        // application has the combination. Asking again would open the desktop's shortcut
        // settings at every start; only a key the user chooses now asks.
        fail(refusedByPortal);
    }
}

void PortalGlobalShortcut::openSession(const QString &path, Key key)
{
    session_.emplace();
    session_->path = path;
    session_->key = key;
    bus_.connect(portal::service, path, sessionInterface, QStringLiteral("Closed"), this,
                 SLOT(onSessionClosed(QDBusMessage)));
}

void PortalGlobalShortcut::endSession(bool closeInPortal)
{
    if (!session_)
        return;
    Session ended = std::move(*session_);
    session_.reset();
    bus_.disconnect(portal::service, ended.path, sessionInterface, QStringLiteral("Closed"), this,
                    SLOT(onSessionClosed(QDBusMessage)));
    if (closeInPortal)
        this->closeInPortal(ended.path);
    ended.lifetime.cancel();
}

void PortalGlobalShortcut::closeInPortal(const QString &session)
{
    bus_.send(QDBusMessage::createMethodCall(portal::service, session, sessionInterface, QStringLiteral("Close")));
}

void PortalGlobalShortcut::fail(int status)
{
    wanted_.reset();
    // The portal binds once a session: the next attempt takes a new one.
    endSession(true);
    const QPointer<PortalGlobalShortcut> self(this);
    setBoundTrigger({});
    if (self)
        Q_EMIT registrationFailed(status);
}

void PortalGlobalShortcut::onActivated(const QDBusMessage &message)
{
    if (!session_ || message.signature() != QLatin1String("osta{sv}"))
        return;
    const QVariantList arguments = message.arguments();
    if (qvariant_cast<QDBusObjectPath>(arguments.at(0)).path() != session_->path
        || arguments.at(1).toString() != action_.id)
        return;
    const std::optional<QVariantMap> options = portal::vardict(arguments.at(3));
    Q_EMIT activated(options ? portal::stringIn(*options, QStringLiteral("activation_token")).value_or(QString())
                             : QString());
}

void PortalGlobalShortcut::onSessionClosed(const QDBusMessage &message)
{
    if (!session_ || message.path() != session_->path)
        return;
    endSession(false);
    fail(closedByDesktop);
}

void PortalGlobalShortcut::setOffered(bool offered)
{
    if (offered_ == offered)
        return;
    offered_ = offered;
    Q_EMIT offeredChanged();
}

void PortalGlobalShortcut::setBoundTrigger(const QString &trigger)
{
    if (boundTrigger_ == trigger)
        return;
    boundTrigger_ = trigger;
    Q_EMIT boundTriggerChanged();
}

} // namespace tolvi
