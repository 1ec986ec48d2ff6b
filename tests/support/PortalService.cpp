/*
 * Starts the test portal executable on a chosen bus and steers it over D-Bus. The private
 * constructor turns PortalInterfaces into command-line switches, points the child's
 * DBUS_SESSION_BUS_ADDRESS at the bus, and waits for its "ready" line. After that, every query and
 * setting is one blocking call, through control, to the PortalControl object at the portal's
 * well-known name. Queries convert the reply's first argument to the type they return. The
 * destructor kills the child if it is still running.
 */
#include "support/PortalService.h"

#include "support/PrivateBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

#include <stdexcept>

namespace tolvi::test {

namespace {
// The same limit applies to starting, to each control call, and to waiting for the child's exit at
// destruction.
constexpr int startTimeoutMs = 10'000;
}

// bus.connect() gives this object its own connection to the private bus. The bus's address goes to
// the child, so both meet on the same bus.
PortalService::PortalService(PrivateBus &bus, PortalInterfaces interfaces)
    : PortalService(bus.address(), bus.connect(), interfaces)
{
}

// Uses the session bus's connection and the address from the test's environment, which the child
// inherits unchanged.
PortalService::PortalService(PortalInterfaces interfaces)
    : PortalService(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QDBusConnection::sessionBus(), interfaces)
{
}

PortalService::PortalService(const QString &busAddress, QDBusConnection connection, PortalInterfaces interfaces)
    : bus_(std::move(connection))
{
    // Registers the list-of-maps type with Qt's D-Bus type system, which qdbus_cast needs in
    // bindings, declarations and screenshots.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    QStringList arguments;
    // Each interface switched off, and bindsAtCreation switched on, adds one flag. The default
    // PortalInterfaces gives no arguments at all.
    if (!interfaces.globalShortcuts)
        arguments.append(QStringLiteral("--without-global-shortcuts"));
    if (!interfaces.registry)
        arguments.append(QStringLiteral("--without-registry"));
    if (interfaces.bindsAtCreation)
        arguments.append(QStringLiteral("--binds-at-creation"));
    if (!interfaces.screenshot)
        arguments.append(QStringLiteral("--without-screenshot"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    process_.setProcessEnvironment(environment);
    process_.setProgram(QStringLiteral(TOLVI_PORTAL_SERVICE));
    process_.setArguments(arguments);
    // The child's standard error goes to the test's own, while standard output stays readable for
    // the ready line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(startTimeoutMs))
        throw std::runtime_error("cannot start the portal service");
    // Keeps waiting in 10-second steps while the child runs and has not written a whole line. If
    // the child exits first, readLine gives an empty line, which is not "ready", so the
    // constructor throws.
    while (process_.state() == QProcess::Running && !process_.canReadLine())
        process_.waitForReadyRead(startTimeoutMs);
    if (!process_.readLine().startsWith("ready"))
        throw std::runtime_error("the portal service did not start");
}

PortalService::~PortalService()
{
    // Only a child that is still running is killed, and the wait lets it exit before process_ is
    // destroyed.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(startTimeoutMs);
    }
}

QString PortalService::registered()
{
    return control(QStringLiteral("Registered")).toString();
}

uint PortalService::bindCount()
{
    return control(QStringLiteral("BindCount")).toUInt();
}

QList<QVariantMap> PortalService::bindings()
{
    // Lists of dictionaries arrive as a QDBusArgument, which qdbus_cast unpacks using the type
    // registered in the constructor.
    return qdbus_cast<QList<QVariantMap>>(control(QStringLiteral("Bindings")));
}

QStringList PortalService::openSessions()
{
    return control(QStringLiteral("OpenSessions")).toStringList();
}

QStringList PortalService::sessionsClosedByClient()
{
    return control(QStringLiteral("SessionsClosedByClient")).toStringList();
}

QList<QVariantMap> PortalService::declarations()
{
    return qdbus_cast<QList<QVariantMap>>(control(QStringLiteral("Declarations")));
}

uint PortalService::settingsPagesOpened()
{
    return control(QStringLiteral("SettingsPagesOpened")).toUInt();
}

void PortalService::setComponentTrigger(const QString &component, const QString &id, const QString &trigger)
{
    control(QStringLiteral("SetComponentTrigger"), {component, id, trigger});
}

void PortalService::takeTrigger(const QString &trigger)
{
    control(QStringLiteral("TakeTrigger"), {trigger});
}

void PortalService::activate(const QString &session, const QString &id, const QString &token)
{
    // Session handles go out as D-Bus object paths, not plain strings, here and in closeSession.
    control(QStringLiteral("Activate"), {QVariant::fromValue(QDBusObjectPath(session)), id, token});
}

void PortalService::refuseNextBind(uint response)
{
    control(QStringLiteral("RefuseNextBind"), {response});
}

void PortalService::answerNextBindWith(const QString &answer)
{
    control(QStringLiteral("AnswerNextBindWith"), {answer});
}

void PortalService::setTrigger(const QString &trigger)
{
    control(QStringLiteral("SetTrigger"), {trigger});
}

void PortalService::answerBeforeReply(bool before)
{
    control(QStringLiteral("AnswerBeforeReply"), {before});
}

void PortalService::closeSession(const QString &session)
{
    control(QStringLiteral("CloseSession"), {QVariant::fromValue(QDBusObjectPath(session))});
}

void PortalService::setScreenshot(const QString &path)
{
    control(QStringLiteral("SetScreenshot"), {path});
}

void PortalService::refuseNextScreenshot(uint response)
{
    control(QStringLiteral("RefuseNextScreenshot"), {response});
}

QList<QVariantMap> PortalService::screenshots()
{
    return qdbus_cast<QList<QVariantMap>>(control(QStringLiteral("Screenshots")));
}

void PortalService::hold(const QString &method)
{
    control(QStringLiteral("Hold"), {method});
}

uint PortalService::held()
{
    return control(QStringLiteral("Held")).toUInt();
}

void PortalService::release()
{
    control(QStringLiteral("Release"));
}

QVariant PortalService::control(const QString &method, const QVariantList &arguments)
{
    // The call is addressed to the portal's well-known name on bus_. The constructor has already
    // waited for the child's ready line, so the child answers it.
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                       QStringLiteral("/org/tolvi/test/PortalControl"),
                                                       QStringLiteral("org.tolvi.test.PortalControl"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, startTimeoutMs);
    // Errors and timeouts both come back as non-reply messages and throw with the method's name. A
    // reply without arguments gives an invalid QVariant, which converts to an empty string, an
    // empty list or zero.
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error("the portal service refused " + method.toStdString() + ": "
                                 + reply.errorMessage().toStdString());
    return reply.arguments().value(0);
}

} // namespace tolvi::test
