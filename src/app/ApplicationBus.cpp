#include "app/ApplicationBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tolvi {

const QString ApplicationBus::serviceName = QStringLiteral("org.tolvi.Tolvi");
const QString ApplicationBus::objectPath = QStringLiteral("/org/tolvi/Tolvi");

bool ApplicationBus::registerInstance()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const auto reply = bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    return bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
}

bool ApplicationBus::callRunningInstance(const QString &method)
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, method), QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void ApplicationBus::TranslateSelection()
{
    Q_EMIT translateSelectionRequested();
}

void ApplicationBus::TranslateScreenRegion()
{
    Q_EMIT translateScreenRegionRequested();
}

void ApplicationBus::ShowMainWindow()
{
    Q_EMIT showMainWindowRequested();
}

void ApplicationBus::OpenSettings()
{
    Q_EMIT openSettingsRequested();
}

} // namespace tolvi
