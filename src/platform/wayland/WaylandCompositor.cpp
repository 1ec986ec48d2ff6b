/*
 * Lists the interface names of the compositor's globals on a short-lived connection of its own,
 * and checks such a list for either data-control manager.
 */
#include "platform/wayland/WaylandCompositor.h"

#include <wayland-client.h>

#include <memory>

namespace tolvi::WaylandCompositor {

QStringList globals(const QString &display)
{
    const QByteArray name = display.toLocal8Bit();
    // An empty name passes nullptr so libwayland uses $WAYLAND_DISPLAY; the unique_ptr disconnects
    // on every return.
    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> connection(
        wl_display_connect(display.isEmpty() ? nullptr : name.constData()), &wl_display_disconnect);
    if (!connection)
        return {};
    // Declared after the connection, so it is destroyed before the connection is.
    std::unique_ptr<wl_registry, decltype(&wl_registry_destroy)> registry(wl_display_get_registry(connection.get()),
                                                                          &wl_registry_destroy);
    QStringList names;
    // The listener is static because the registry keeps a pointer to it; the lambdas capture
    // nothing, so they convert to function pointers. data is names.
    static const wl_registry_listener listener{
        [](void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
            static_cast<QStringList *>(data)->append(QString::fromLatin1(interface));
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry_add_listener(registry.get(), &listener, &names);
    // One roundtrip delivers every global before the reply. A failure returns an empty list, the
    // same as no compositor.
    if (wl_display_roundtrip(connection.get()) < 0)
        return {};
    return names;
}

bool offersDataControl(const QStringList &globals)
{
    return globals.contains(QStringLiteral("zwlr_data_control_manager_v1"))
        || globals.contains(QStringLiteral("ext_data_control_manager_v1"));
}

} // namespace tolvi::WaylandCompositor
