// The desktop portal's global shortcuts and screenshots (org.freedesktop.portal.Desktop
// at /org/freedesktop/portal/desktop) played by a process of our own on a test's private
// bus: org.freedesktop.portal.GlobalShortcuts (version 1, CreateSession, BindShortcuts)
// answering through Request objects as the portal does, sessions that can be closed
// (org.freedesktop.portal.Session), org.freedesktop.portal.Screenshot (version 2,
// Screenshot, answering with the picture file the test set) and
// org.freedesktop.host.portal.Registry.
//
//   tolvi-portal-service [--without-global-shortcuts] [--without-screenshot] [--without-registry]
//                        [--binds-at-creation]
//
// --binds-at-creation plays the generation of KDE Plasma 5.27 (xdg-desktop-portal 1.16
// with its KDE backend): CreateSession binds the shortcuts of its "shortcuts" option in
// a component named after the session token, keeping the trigger a component's
// shortcut already has (the user's choice survives), and answers with them and with
// the session's handle as a string; BindShortcuts binds nothing, only opens the
// desktop's shortcut settings and answers with the component's shortcuts.
//
// It joins the bus of DBUS_SESSION_BUS_ADDRESS. The desktop "binds" each shortcut to
// its preferred trigger, described as a desktop would ("CTRL+ALT+t" is "Ctrl+Alt+T"),
// or to the trigger the test set. The test steers and reads it through
// org.tolvi.test.PortalControl at /org/tolvi/test/PortalControl (see the Control
// class). It prints "ready" once it owns the name.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
const QString invalidArgument = QStringLiteral("org.freedesktop.portal.Error.InvalidArgument");
const QString failed = QStringLiteral("org.freedesktop.portal.Error.Failed");

struct Shortcut {
    QString id;
    QVariantMap properties;
};
using ShortcutList = QList<Shortcut>;

QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// ":1.42" as an object path element, as the portal writes it.
QString senderElement(const QString &uniqueName)
{
    QString element = uniqueName.mid(uniqueName.startsWith(QLatin1Char(':')) ? 1 : 0);
    return element.replace(QLatin1Char('.'), QLatin1Char('_'));
}

// "CTRL+ALT+t" as desktops show it: "Ctrl+Alt+T".
QString describeTrigger(const QString &trigger)
{
    static const QMap<QString, QString> modifiers{{QStringLiteral("CTRL"), QStringLiteral("Ctrl")},
                                                  {QStringLiteral("ALT"), QStringLiteral("Alt")},
                                                  {QStringLiteral("SHIFT"), QStringLiteral("Shift")},
                                                  {QStringLiteral("LOGO"), QStringLiteral("Meta")}};
    QStringList parts = trigger.split(QLatin1Char('+'));
    for (QString &part : parts)
        part = modifiers.value(part, part.left(1).toUpper() + part.mid(1));
    return parts.join(QLatin1Char('+'));
}

// The portal's state, and what the test asked of it.
struct Portal {
    explicit Portal(QDBusConnection connection)
        : bus(std::move(connection))
    {
    }

    struct Session {
        QString owner;
        QString component;
        bool bound = false;
    };

    QDBusConnection bus;
    bool bindsAtCreation = false;
    // The desktop's shortcut components (the session token), each shortcut's trigger
    // description: what the desktop keeps across sessions.
    QMap<QString, QMap<QString, QString>> components;
    // Triggers that other applications hold.
    QStringList takenTriggers;
    uint settingsPagesOpened = 0;
    // Each shortcut declared in CreateSession's options: session, id, description, preferred_trigger.
    QList<QVariantMap> declarations;
    QString registeredApplication;
    QMap<QString, Session> sessions;
    QStringList closedByClient;
    QList<QVariantMap> bindings;
    uint binds = 0;
    // What the test set for the next binds.
    uint refuseNextBind = 0;
    QString nextBindAnswer;
    QString trigger;
    // The Screenshot calls' parent windows and options, and what the next one answers.
    QList<QVariantMap> screenshots;
    QString screenshotFile;
    uint refuseNextScreenshot = 0;
    bool answerBeforeReply = false;
    // The answers of this method are held until released.
    QString holding;
    QList<QDBusMessage> held;

    void send(const QString &method, const QDBusMessage &message)
    {
        if (method == holding)
            held.append(message);
        else
            bus.send(message);
    }

    // The method's reply and its Request's Response, in the order the test chose.
    void answer(const QString &method, const QDBusMessage &call, const QString &requestPath, uint response,
                const QVariantList &responseArguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(requestPath, requestInterface, QStringLiteral("Response"));
        signal.setArguments(QVariantList{response} + responseArguments);
        const QDBusMessage reply = call.createReply(QVariant::fromValue(QDBusObjectPath(requestPath)));
        if (answerBeforeReply) {
            send(method, signal);
            bus.send(reply);
        } else {
            bus.send(reply);
            send(method, signal);
        }
    }
};

class SessionObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    SessionObject(Portal &portal, QString path)
        : portal_(portal)
        , path_(std::move(path))
    {
    }

public Q_SLOTS:
    void Close(const QDBusMessage &message)
    {
        if (portal_.sessions.value(path_).owner != message.service()) {
            portal_.bus.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("not your session")));
            return;
        }
        portal_.closedByClient.append(path_);
        forget();
    }

public:
    // Gone from the bus; deleted later, as a call may be running in it.
    void forget()
    {
        portal_.sessions.remove(path_);
        portal_.bus.unregisterObject(path_);
        deleteLater();
    }

private:
    Portal &portal_;
    QString path_;
};

// The Request of a CreateSession whose answer is held: closing it ends the session made
// for it, as the portal does when a caller gives up on a session before it is answered.
class CreationRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    CreationRequest(Portal &portal, QString path, QString session)
        : portal_(portal)
        , path_(std::move(path))
        , session_(std::move(session))
    {
    }

public Q_SLOTS:
    void Close()
    {
        portal_.held.removeIf([this](const QDBusMessage &message) { return message.path() == path_; });
        if (auto *session = qobject_cast<SessionObject *>(portal_.bus.objectRegisteredAt(session_)))
            session->forget();
        portal_.bus.unregisterObject(path_);
        deleteLater();
    }

private:
    Portal &portal_;
    QString path_;
    QString session_;
};

class GlobalShortcuts : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    GlobalShortcuts(QObject *desktop, Portal &portal)
        : QDBusAbstractAdaptor(desktop)
        , portal_(portal)
    {
    }
    uint version() const { return 1; }

public Q_SLOTS:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message)
    {
        message.setDelayedReply(true);
        const QString handleToken = options.value(QStringLiteral("handle_token")).toString();
        const QString sessionToken = options.value(QStringLiteral("session_handle_token")).toString();
        if (handleToken.isEmpty() || sessionToken.isEmpty()) {
            portal_.bus.send(message.createErrorReply(invalidArgument, QStringLiteral("tokens missing")));
            return {};
        }
        const QString sender = senderElement(message.service());
        const QString path = desktopPath + QStringLiteral("/session/") + sender + QLatin1Char('/') + sessionToken;
        auto *session = new SessionObject(portal_, path);
        if (portal_.sessions.contains(path)
            || !portal_.bus.registerObject(path, session, QDBusConnection::ExportAllSlots)) {
            delete session;
            portal_.bus.send(message.createErrorReply(invalidArgument, QStringLiteral("session exists")));
            return {};
        }
        portal_.sessions.insert(path, {message.service(), sessionToken, false});
        if (portal_.holding == QLatin1String("CreateSession")) {
            const QString request = requestPath(message, handleToken);
            portal_.bus.registerObject(request, new CreationRequest(portal_, request, path),
                                       QDBusConnection::ExportAllSlots);
        }
        const std::optional<ShortcutList> declared = declaredShortcuts(options);
        if (declared) {
            for (const Shortcut &shortcut : *declared)
                portal_.declarations.append(
                    {{QStringLiteral("session"), path},
                     {QStringLiteral("id"), shortcut.id},
                     {QStringLiteral("description"), shortcut.properties.value(QStringLiteral("description"))},
                     {QStringLiteral("preferred_trigger"), shortcut.properties.value(QStringLiteral("preferred_trigger"))}});
        }
        if (!portal_.bindsAtCreation) {
            portal_.answer(QStringLiteral("CreateSession"), message, requestPath(message, handleToken), 0,
                           {QVariantMap{{QStringLiteral("session_handle"), QVariant::fromValue(QDBusObjectPath(path))}}});
            return {};
        }
        QMap<QString, QString> &component = portal_.components[sessionToken];
        for (const Shortcut &shortcut : declared.value_or(ShortcutList())) {
            if (component.contains(shortcut.id))
                continue;
            const QString trigger =
                describeTrigger(shortcut.properties.value(QStringLiteral("preferred_trigger")).toString());
            component.insert(shortcut.id, portal_.takenTriggers.contains(trigger) ? QString() : trigger);
        }
        portal_.answer(QStringLiteral("CreateSession"), message, requestPath(message, handleToken), 0,
                       {QVariantMap{{QStringLiteral("session_handle"), path},
                                    {QStringLiteral("shortcuts"), QVariant::fromValue(componentShortcuts(sessionToken))}}});
        return {};
    }

    QDBusObjectPath BindShortcuts(const QDBusObjectPath &session, const ShortcutList &shortcuts,
                                  const QString &parentWindow, const QVariantMap &options,
                                  const QDBusMessage &message)
    {
        message.setDelayedReply(true);
        const QString handleToken = options.value(QStringLiteral("handle_token")).toString();
        const auto known = portal_.sessions.find(session.path());
        if (handleToken.isEmpty()) {
            portal_.bus.send(message.createErrorReply(invalidArgument, QStringLiteral("handle_token missing")));
            return {};
        }
        if (known == portal_.sessions.end() || known->owner != message.service()) {
            portal_.bus.send(message.createErrorReply(invalidArgument, QStringLiteral("no such session")));
            return {};
        }
        if (known->bound) {
            portal_.bus.send(message.createErrorReply(failed, QStringLiteral("the session's shortcuts are bound")));
            return {};
        }
        known->bound = true;
        ++portal_.binds;
        if (portal_.bindsAtCreation) {
            ++portal_.settingsPagesOpened;
            portal_.answer(QStringLiteral("BindShortcuts"), message, requestPath(message, handleToken), 0,
                           {QVariantMap{{QStringLiteral("shortcuts"),
                                         QVariant::fromValue(componentShortcuts(known->component))}}});
            return {};
        }
        for (const Shortcut &shortcut : shortcuts) {
            const QVariantMap &properties = shortcut.properties;
            portal_.bindings.append(
                {{QStringLiteral("session"), session.path()},
                 {QStringLiteral("id"), shortcut.id},
                 {QStringLiteral("description"), properties.value(QStringLiteral("description"))},
                 {QStringLiteral("preferred_trigger"), properties.value(QStringLiteral("preferred_trigger"))},
                 {QStringLiteral("parent_window"), parentWindow}});
        }
        const uint response = std::exchange(portal_.refuseNextBind, 0u);
        const QString answer = std::exchange(portal_.nextBindAnswer, QString());
        portal_.answer(QStringLiteral("BindShortcuts"), message, requestPath(message, handleToken), response,
                       response == 0 ? results(shortcuts, answer) : QVariantList{QVariantMap()});
        return {};
    }

private:
    static std::optional<ShortcutList> declaredShortcuts(const QVariantMap &options)
    {
        const QVariant value = options.value(QStringLiteral("shortcuts"));
        if (value.metaType() != QMetaType::fromType<QDBusArgument>()
            || value.value<QDBusArgument>().currentSignature() != QLatin1String("a(sa{sv})"))
            return std::nullopt;
        return qdbus_cast<ShortcutList>(value.value<QDBusArgument>());
    }

    ShortcutList componentShortcuts(const QString &component) const
    {
        ShortcutList listed;
        const QMap<QString, QString> shortcuts = portal_.components.value(component);
        for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it)
            listed.append({it.key(), {{QStringLiteral("description"), QStringLiteral("Translate")},
                                      {QStringLiteral("trigger_description"), it.value()}}});
        return listed;
    }

    static QString requestPath(const QDBusMessage &message, const QString &handleToken)
    {
        return desktopPath + QStringLiteral("/request/") + senderElement(message.service()) + QLatin1Char('/')
            + handleToken;
    }

    // The Response's arguments after the response code: the shortcuts as bound, or the
    // malformed answer the test asked for.
    QVariantList results(const ShortcutList &shortcuts, const QString &answer) const
    {
        if (answer == QLatin1String("results-not-a-vardict"))
            return {QStringList{QStringLiteral("shortcuts")}};
        if (answer == QLatin1String("no-shortcuts"))
            return {QVariantMap()};
        if (answer == QLatin1String("shortcuts-not-a-list"))
            return {QVariantMap{{QStringLiteral("shortcuts"), QStringLiteral("Ctrl+Alt+T")}}};
        ShortcutList bound;
        for (const Shortcut &shortcut : shortcuts) {
            const QString trigger = portal_.trigger.isEmpty()
                ? describeTrigger(shortcut.properties.value(QStringLiteral("preferred_trigger")).toString())
                : portal_.trigger;
            QVariantMap properties{
                {QStringLiteral("description"), shortcut.properties.value(QStringLiteral("description"))},
                {QStringLiteral("trigger_description"), trigger}};
            if (answer == QLatin1String("trigger-not-text"))
                properties.insert(QStringLiteral("trigger_description"), 7u);
            bound.append({answer == QLatin1String("without-the-shortcut") ? QStringLiteral("another") : shortcut.id,
                          properties});
        }
        return {QVariantMap{{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}}};
    }

    Portal &portal_;
};

class ScreenshotPortal : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    ScreenshotPortal(QObject *desktop, Portal &portal)
        : QDBusAbstractAdaptor(desktop)
        , portal_(portal)
    {
    }
    uint version() const { return 2; }

public Q_SLOTS:
    // The desktop's dialog is "answered" at once: with the test's file, or its refusal.
    QDBusObjectPath Screenshot(const QString &parentWindow, const QVariantMap &options, const QDBusMessage &message)
    {
        message.setDelayedReply(true);
        const QString handleToken = options.value(QStringLiteral("handle_token")).toString();
        if (handleToken.isEmpty()) {
            portal_.bus.send(message.createErrorReply(invalidArgument, QStringLiteral("handle_token missing")));
            return {};
        }
        QVariantMap call = options;
        call.insert(QStringLiteral("parent_window"), parentWindow);
        portal_.screenshots.append(call);
        const QString path = desktopPath + QStringLiteral("/request/") + senderElement(message.service())
            + QLatin1Char('/') + handleToken;
        const uint response = std::exchange(portal_.refuseNextScreenshot, 0u);
        const QVariantMap results = response == 0
            ? QVariantMap{{QStringLiteral("uri"), QUrl::fromLocalFile(portal_.screenshotFile).toString()}}
            : QVariantMap();
        portal_.answer(QStringLiteral("Screenshot"), message, path, response, {results});
        return {};
    }

private:
    Portal &portal_;
};

class Registry : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.host.portal.Registry")
public:
    Registry(QObject *desktop, Portal &portal)
        : QDBusAbstractAdaptor(desktop)
        , portal_(portal)
    {
    }

public Q_SLOTS:
    void Register(const QString &applicationId, const QVariantMap &, const QDBusMessage &message)
    {
        message.setDelayedReply(true);
        portal_.registeredApplication = applicationId;
        portal_.send(QStringLiteral("Register"), message.createReply());
    }

private:
    Portal &portal_;
};

// What the test steers the portal with and reads it through.
class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tolvi.test.PortalControl")
public:
    explicit Control(Portal &portal)
        : portal_(portal)
    {
    }

public Q_SLOTS:
    // The application id given to Register; empty before.
    QString Registered() const { return portal_.registeredApplication; }
    uint BindCount() const { return portal_.binds; }
    // Each shortcut of each BindShortcuts: session, id, description, preferred_trigger, parent_window.
    QList<QVariantMap> Bindings() const { return portal_.bindings; }
    QStringList OpenSessions() const { return portal_.sessions.keys(); }
    QStringList SessionsClosedByClient() const { return portal_.closedByClient; }
    // Each shortcut declared in CreateSession's options: session, id, description, preferred_trigger.
    QList<QVariantMap> Declarations() const { return portal_.declarations; }
    // How often BindShortcuts opened the desktop's shortcut settings (--binds-at-creation).
    uint SettingsPagesOpened() const { return portal_.settingsPagesOpened; }
    // The trigger of a component's shortcut, as the user set it in the desktop's settings
    // (empty: none); the component's next sessions get it.
    void SetComponentTrigger(const QString &component, const QString &id, const QString &trigger)
    {
        portal_.components[component][id] = trigger;
    }
    // Another application holds `trigger`: the desktop binds it to no new shortcut.
    void TakeTrigger(const QString &trigger) { portal_.takenTriggers.append(trigger); }

    // Emits Activated, with an activation_token unless `token` is empty, then Deactivated.
    void Activate(const QDBusObjectPath &session, const QString &id, const QString &token)
    {
        QVariantMap options;
        if (!token.isEmpty())
            options.insert(QStringLiteral("activation_token"), token);
        for (const QString &name : {QStringLiteral("Activated"), QStringLiteral("Deactivated")}) {
            QDBusMessage signal = QDBusMessage::createSignal(desktopPath, shortcutsInterface, name);
            signal.setArguments({QVariant::fromValue(session), id, qulonglong(++timestamp_), options});
            portal_.bus.send(signal);
        }
    }
    // The next bind ends with this response (1: the user cancelled, 2: other).
    void RefuseNextBind(uint response) { portal_.refuseNextBind = response; }
    // The next bind answers malformed: "results-not-a-vardict", "no-shortcuts",
    // "shortcuts-not-a-list", "without-the-shortcut" or "trigger-not-text".
    void AnswerNextBindWith(const QString &answer) { portal_.nextBindAnswer = answer; }
    // The trigger the desktop binds from now on; empty: the preferred one.
    void SetTrigger(const QString &trigger) { portal_.trigger = trigger; }
    // Whether the Response goes before the method's reply.
    void AnswerBeforeReply(bool before) { portal_.answerBeforeReply = before; }
    // The desktop ends the session: Closed.
    void CloseSession(const QDBusObjectPath &session)
    {
        if (!portal_.sessions.contains(session.path()))
            return;
        QDBusMessage signal = QDBusMessage::createSignal(session.path(), sessionInterface, QStringLiteral("Closed"));
        signal.setArguments({QVariantMap()});
        portal_.bus.send(signal);
        if (auto *object = portal_.bus.objectRegisteredAt(session.path()))
            static_cast<SessionObject *>(object)->forget();
    }
    // The picture file the next screenshots answer with.
    void SetScreenshot(const QString &path) { portal_.screenshotFile = path; }
    // The next screenshot ends with this response (1: the user cancelled, 2: other).
    void RefuseNextScreenshot(uint response) { portal_.refuseNextScreenshot = response; }
    // Each Screenshot call's options, with its parent_window.
    QList<QVariantMap> Screenshots() const { return portal_.screenshots; }
    // Keeps the answer of `method` (Register's reply; the Response of the others) until Release.
    void Hold(const QString &method) { portal_.holding = method; }
    uint Held() const { return uint(portal_.held.size()); }
    void Release()
    {
        portal_.holding.clear();
        for (const QDBusMessage &message : std::exchange(portal_.held, {}))
            portal_.bus.send(message);
    }

private:
    Portal &portal_;
    qulonglong timestamp_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption withoutShortcuts(QStringLiteral("without-global-shortcuts"),
                                              QStringLiteral("serve the portal without GlobalShortcuts"));
    const QCommandLineOption withoutRegistry(QStringLiteral("without-registry"),
                                             QStringLiteral("serve the portal without the host registry"));
    const QCommandLineOption bindsAtCreation(QStringLiteral("binds-at-creation"),
                                             QStringLiteral("bind shortcuts as KDE Plasma 5.27's portal does"));
    const QCommandLineOption withoutScreenshot(QStringLiteral("without-screenshot"),
                                               QStringLiteral("serve the portal without Screenshot"));
    parser.addOptions({withoutShortcuts, withoutRegistry, bindsAtCreation, withoutScreenshot});
    parser.process(application);

    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<ShortcutList>();
    // The name BindShortcuts's slot gives the type.
    qRegisterMetaType<ShortcutList>("ShortcutList");
    qDBusRegisterMetaType<QList<QVariantMap>>();
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("portal-service"));
    if (!bus.isConnected())
        qFatal("cannot connect to the bus %s", qPrintable(address));

    Portal portal(bus);
    portal.bindsAtCreation = parser.isSet(bindsAtCreation);
    QObject desktop;
    if (!parser.isSet(withoutShortcuts))
        new GlobalShortcuts(&desktop, portal);
    if (!parser.isSet(withoutRegistry))
        new Registry(&desktop, portal);
    if (!parser.isSet(withoutScreenshot))
        new ScreenshotPortal(&desktop, portal);
    Control control(portal);
    if (!bus.registerObject(desktopPath, &desktop, QDBusConnection::ExportAdaptors)
        || !bus.registerObject(QStringLiteral("/org/tolvi/test/PortalControl"), &control,
                               QDBusConnection::ExportAllSlots)
        || !bus.registerService(portalService))
        qFatal("cannot offer %s: %s", qPrintable(portalService), qPrintable(bus.lastError().message()));
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

#include "main.moc"
