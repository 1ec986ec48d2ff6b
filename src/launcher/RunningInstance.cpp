/*
 * Makes blocking GIO calls to the running instance's session-bus object, and maps a command line
 * to the method it asks for; each GError, connection and reply obtained is released before
 * returning.
 */
#include "launcher/RunningInstance.h"

#include <cstring>

#include <gio/gio.h>

namespace tolvi::RunningInstance {

bool call(const char *method)
{
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return false;
    }
    // NO_AUTO_START stops the bus from activating a service just to answer, and 5000 ms bounds the
    // wait, so a missing or hung instance yields false.
    GVariant *reply = g_dbus_connection_call_sync(bus, serviceName, objectPath, serviceName, method, nullptr, nullptr,
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, &error);
    g_object_unref(bus);
    if (!reply) {
        g_error_free(error);
        return false;
    }
    g_variant_unref(reply);
    return true;
}

const char *requestOf(int argc, const char *const argv[])
{
    if (argc <= 1)
        return showMainWindow;
    if (argc > 2)
        return nullptr;
    if (std::strcmp(argv[1], "--translate-selection") == 0)
        return translateSelection;
    if (std::strcmp(argv[1], "--translate-region") == 0)
        return translateScreenRegion;
    return nullptr;
}

} // namespace tolvi::RunningInstance
