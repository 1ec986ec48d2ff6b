/*
 * Claims the instance's name on the D-Bus session bus and turns each exported method call into a
 * Qt signal that the rest of the application handles.
 */
#include "app/ApplicationBus.h"

#include "launcher/RunningInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace tolvi {

const QString ApplicationBus::serviceName = QString::fromLatin1(RunningInstance::serviceName);
const QString ApplicationBus::objectPath = QString::fromLatin1(RunningInstance::objectPath);

bool ApplicationBus::registerInstance()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // DontQueueService makes the request fail at once while the name is held, DontAllowReplacement
    // stops a later instance from taking it, and only a ServiceRegistered reply counts.
    const auto reply = bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    // Only Q_SCRIPTABLE slots are exported: the four methods below.
    return bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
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
