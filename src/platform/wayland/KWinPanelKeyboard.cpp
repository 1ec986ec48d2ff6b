/*
 * Keeps a panel window from taking the keyboard by giving its Wayland surface a plasma-shell role.
 * connect finds the wl_display Qt uses and binds org_kde_plasma_shell on a private event queue
 * during a single roundtrip; it returns nullptr when that fails. keepAway attaches a plasma
 * surface to a window, hand switches it to taking focus and a normal role, and forget destroys it.
 * surfaces_ maps each QWindow to at most one plasma surface, and the destructor releases them all
 * before the shell and the queue.
 */
#include "platform/wayland/KWinPanelKeyboard.h"

#include "plasma-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace tolvi {

namespace {

// Versions with set_panel_takes_focus.
constexpr uint32_t shellVersion = 4;

// Filled in by announce; stays nullptr when the global is not announced or is older than version
// 4.
struct Found {
    org_kde_plasma_shell *shell = nullptr;
};

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    // Binds at exactly version 4 even when a newer one is announced, so the proxy speaks the
    // version this code expects.
    if (std::strcmp(interface, org_kde_plasma_shell_interface.name) == 0 && version >= shellVersion)
        static_cast<Found *>(data)->shell = static_cast<org_kde_plasma_shell *>(
            wl_registry_bind(registry, name, &org_kde_plasma_shell_interface, shellVersion));
}

// Removals are ignored: the registry lives only for the one roundtrip in connect.
void removed(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener{announce, removed};

QPlatformNativeInterface *nativeInterface()
{
    // On any other Qt platform there is no Wayland display to look up, so every caller gets
    // nullptr.
    return QGuiApplication::platformName() == QLatin1String("wayland") ? QGuiApplication::platformNativeInterface()
                                                                        : nullptr;
}

} // namespace

std::unique_ptr<KWinPanelKeyboard> KWinPanelKeyboard::connect()
{
    QPlatformNativeInterface *native = nativeInterface();
    auto *display =
        native ? static_cast<wl_display *>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
               : nullptr;
    if (!display)
        return nullptr;
    // Qt's objects stay on Qt's queue: the registry looked at here is one of our own.
    wl_event_queue *queue = wl_display_create_queue(display);
    // The registry is created through a wrapper set to our queue, so its events can never be
    // dispatched on Qt's default queue in between. The wrapper is destroyed at once because only
    // the registry is needed.
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    Found found;
    wl_registry_add_listener(registry, &registryListener, &found);
    // This dispatches only our queue until the server answers. By then every global has been
    // announced and announce has bound the shell. A negative result means a connection error.
    const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;
    // The shell was created from the registry, so it keeps the registry's queue and stays valid
    // after the registry is destroyed.
    wl_registry_destroy(registry);
    if (!answered || !found.shell) {
        // A shell bound before a failed roundtrip is destroyed here so it does not outlive the
        // queue.
        if (found.shell)
            org_kde_plasma_shell_destroy(found.shell);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    // The constructor is private, so every instance holds a bound shell; the instance takes
    // ownership of the queue and the shell.
    return std::unique_ptr<KWinPanelKeyboard>(new KWinPanelKeyboard(display, queue, found.shell));
}

KWinPanelKeyboard::KWinPanelKeyboard(wl_display *display, wl_event_queue *queue, org_kde_plasma_shell *shell)
    : display_(display)
    , queue_(queue)
    , shell_(shell)
{
}

KWinPanelKeyboard::~KWinPanelKeyboard()
{
    // Surfaces go before the shell, and the flush sends the destroy requests. The queue is
    // destroyed last, once no proxy on it remains.
    for (org_kde_plasma_surface *surface : std::as_const(surfaces_))
        org_kde_plasma_surface_destroy(surface);
    org_kde_plasma_shell_destroy(shell_);
    wl_display_flush(display_);
    wl_event_queue_destroy(queue_);
}

void KWinPanelKeyboard::keepAway(QWindow *window, QPoint position)
{
    // Forgetting first means calling keepAway again for the same window replaces its plasma
    // surface instead of leaving two.
    forget(window);
    QPlatformNativeInterface *native = nativeInterface();
    // Without a Wayland surface for the window nothing is done, and the window is not recorded.
    auto *surface = native ? static_cast<wl_surface *>(native->nativeResourceForWindow(QByteArrayLiteral("surface"), window))
                           : nullptr;
    if (!surface)
        return;
    org_kde_plasma_surface *plasma = org_kde_plasma_shell_get_surface(shell_, surface);
    org_kde_plasma_surface_set_role(plasma, ORG_KDE_PLASMA_SURFACE_ROLE_NOTIFICATION);
    org_kde_plasma_surface_set_panel_takes_focus(plasma, 0);
    org_kde_plasma_surface_set_position(plasma, position.x(), position.y());
    // Before Qt's first frame of the window goes out.
    wl_display_flush(display_);
    surfaces_.insert(window, plasma);
}

void KWinPanelKeyboard::hand(QWindow *window)
{
    // For a window that keepAway did not record, value gives nullptr and nothing happens.
    org_kde_plasma_surface *plasma = surfaces_.value(window);
    if (!plasma)
        return;
    // KWin gives it the keyboard, and as an ordinary window again it can be moved and resized.
    org_kde_plasma_surface_set_panel_takes_focus(plasma, 1);
    org_kde_plasma_surface_set_role(plasma, ORG_KDE_PLASMA_SURFACE_ROLE_NORMAL);
    wl_display_flush(display_);
}

void KWinPanelKeyboard::forget(QWindow *window)
{
    // take removes the entry, so forgetting twice or forgetting an unknown window does nothing.
    if (org_kde_plasma_surface *plasma = surfaces_.take(window)) {
        org_kde_plasma_surface_destroy(plasma);
        wl_display_flush(display_);
    }
}

} // namespace tolvi
