#include "app/ApplicationBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <gio/gio.h>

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

// Through GIO rather than Qt's bus: a second start calls before it builds an application
// object of its own, which would cost it more than the whole call.
bool ApplicationBus::callRunningInstance(const QString &method)
{
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return false;
    }
    const QByteArray service = serviceName.toUtf8();
    GVariant *reply = g_dbus_connection_call_sync(bus, service.constData(), objectPath.toUtf8().constData(),
                                                  service.constData(), method.toUtf8().constData(), nullptr, nullptr,
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, &error);
    g_object_unref(bus);
    if (!reply) {
        g_error_free(error);
        return false;
    }
    g_variant_unref(reply);
    return true;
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
