/*
 * Tracks which process owns the frontmost window of an X11 display, and finds, describes and
 * activates applications by process id. Two connections split the work: `events_` only receives
 * root property changes, while `connection_` answers every query. The constructor interns the
 * atoms, selects property changes on the root, seeds `lastActive_` and hooks a socket notifier to
 * `readEvents`, which re-asks `frontmost` when `_NET_ACTIVE_WINDOW` changes and emits `activated`
 * when the process differs. Without a window manager (no `_NET_SUPPORTING_WM_CHECK` on the root),
 * the focus, the client list and activation are all handled by plain X requests instead.
 */
#include "platform/x11/X11ApplicationWatcher.h"

#include "platform/Processes.h"
#include "platform/atspi/AtspiAccessibilityPermission.h"

#include <xcb/xcb.h>

#include <unistd.h>

namespace tolvi {

struct X11ApplicationWatcher::Atoms {
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t pid = XCB_ATOM_NONE;
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t windowManagerCheck = XCB_ATOM_NONE;
};

X11ApplicationWatcher::X11ApplicationWatcher(QString ownIdentifier, const QString &display, QObject *parent)
    : ApplicationWatcher(parent)
    , ownIdentifier_(std::move(ownIdentifier))
    , connection_(display)
    , events_(display)
    , atoms_(std::make_unique<Atoms>())
{
    // Interned once here; every later property read and client message uses these values.
    atoms_->activeWindow = connection_.atom("_NET_ACTIVE_WINDOW");
    atoms_->pid = connection_.atom("_NET_WM_PID");
    atoms_->clientList = connection_.atom("_NET_CLIENT_LIST");
    atoms_->windowManagerCheck = connection_.atom("_NET_SUPPORTING_WM_CHECK");

    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Property changes on the root arrive as PropertyNotify on `events_`; the flush sends the
    // selection before the notifier starts watching.
    xcb_change_window_attributes(events_.get(), events_.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(events_.get());
    // Seeded so that a first change to the application already in front is not announced.
    if (const auto active = frontmost())
        lastActive_ = active->processId;
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(events_.get()), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &X11ApplicationWatcher::readEvents);
}

X11ApplicationWatcher::~X11ApplicationWatcher() = default;

void X11ApplicationWatcher::readEvents()
{
    bool activeChanged = false;
    // Drains everything queued, so several notifications in one burst cost a single `frontmost`
    // query.
    while (xcb_generic_event_t *event = xcb_poll_for_event(events_.get())) {
        // The mask clears the top bit, which X sets on events sent with SendEvent.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
            // Other root properties, such as the client list, change too; only the active window
            // counts.
            activeChanged |= property->window == connection_.root() && property->atom == atoms_->activeWindow;
        }
        // xcb hands each event over as malloc'd memory that the caller frees.
        std::free(event);
    }
    if (!activeChanged)
        return;
    const auto active = frontmost();
    // `lastActive_` is kept when nothing is frontmost. Example: with 100 in front, focus moves to
    // a window without a pid (no signal), then back to 100 (still no signal). Switching between
    // windows of one process never emits.
    if (!active || active->processId == lastActive_)
        return;
    lastActive_ = active->processId;
    Q_EMIT activated(active->processId);
}

std::optional<RunningApplication> X11ApplicationWatcher::describeWindow(quint32 window) const
{
    const QList<quint32> pid = connection_.cardinals(window, atoms_->pid, XCB_ATOM_CARDINAL);
    // A window without `_NET_WM_PID` cannot be tied to a process.
    if (window == XCB_WINDOW_NONE || pid.isEmpty())
        return std::nullopt;
    const QString identifier = connection_.windowClass(window);
    // The class serves as both identifier and name; when it is empty, the process name fills the
    // last field while the identifier stays empty.
    return RunningApplication{pid.first(), identifier, identifier.isEmpty() ? Processes::name(pid.first()) : identifier};
}

bool X11ApplicationWatcher::hasWindowManager() const
{
    // Asked on every call, so a window manager that starts or quits is picked up at once.
    return !connection_.cardinals(connection_.root(), atoms_->windowManagerCheck, XCB_ATOM_WINDOW).isEmpty();
}

// The top-level window holding the input focus, for a display without a window manager.
std::optional<quint32> X11ApplicationWatcher::focusedTopLevel() const
{
    xcb_connection_t *connection = connection_.get();
    const auto focus = xcbReply(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // PointerRoot focus follows the pointer and names no single window.
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return std::nullopt;
    quint32 window = focus->focus;
    // Climbs parents until it reaches a child of the root. Example: focus on C, whose parent P
    // sits on the root, returns P. Focus on the root itself skips the loop.
    while (window != connection_.root()) {
        const auto tree = xcbReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == connection_.root())
            return window;
        window = tree->parent;
    }
    return std::nullopt;
}

std::optional<RunningApplication> X11ApplicationWatcher::frontmost() const
{
    if (!hasWindowManager()) {
        const auto focused = focusedTopLevel();
        return focused ? describeWindow(*focused) : std::nullopt;
    }
    // An unset or empty `_NET_ACTIVE_WINDOW` gives no application.
    const QList<quint32> active = connection_.cardinals(connection_.root(), atoms_->activeWindow, XCB_ATOM_WINDOW);
    return active.isEmpty() ? std::nullopt : describeWindow(active.first());
}

// The applications' top-level windows: the window manager's list, or without one the
// root's mapped children.
QList<quint32> X11ApplicationWatcher::clientWindows() const
{
    if (hasWindowManager())
        return connection_.cardinals(connection_.root(), atoms_->clientList, XCB_ATOM_WINDOW);
    xcb_connection_t *connection = connection_.get();
    QList<quint32> windows;
    const auto tree = xcbReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, connection_.root()), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // One round trip per child; only children mapped with all their ancestors count.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = xcbReply(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            windows.append(children[i]);
    }
    return windows;
}

std::optional<quint32> X11ApplicationWatcher::windowOf(qint64 processId) const
{
    // Linear scan in list order: a process with several windows yields the first one listed.
    for (const quint32 window : clientWindows()) {
        const QList<quint32> pid = connection_.cardinals(window, atoms_->pid, XCB_ATOM_CARDINAL);
        if (!pid.isEmpty() && pid.first() == processId)
            return window;
    }
    return std::nullopt;
}

std::optional<RunningApplication> X11ApplicationWatcher::application(qint64 processId) const
{
    // Without a window, a process that is still alive is described by its process name, used as
    // both identifier and name.
    if (const auto window = windowOf(processId))
        return describeWindow(*window);
    if (isTerminated(processId))
        return std::nullopt;
    const QString name = Processes::name(processId);
    return RunningApplication{processId, name, name};
}

bool X11ApplicationWatcher::isTerminated(qint64 processId) const
{
    return Processes::isTerminated(processId);
}

bool X11ApplicationWatcher::activate(qint64 processId)
{
    // A process without a listed window cannot be brought forward.
    const auto window = windowOf(processId);
    if (!window)
        return false;
    xcb_connection_t *connection = connection_.get();
    if (!hasWindowManager()) {
        // Nobody arbitrates: raise the window and give it the focus directly.
        const quint32 above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, *window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        // Raise first, then focus; if the window goes away, the focus reverts to its parent.
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, *window, XCB_CURRENT_TIME);
        // The result reports only whether the requests were written, not whether the window came
        // forward.
        return xcb_flush(connection) > 0;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = *window;
    message.type = atoms_->activeWindow;
    message.data.data32[0] = 2; // the request comes from a pager-like tool, which window managers honour
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root with the substructure masks so that the window manager, which selects
    // substructure redirect there, receives it.
    xcb_send_event(connection, 0, connection_.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    return xcb_flush(connection) > 0;
}

qint64 X11ApplicationWatcher::ownProcessId() const
{
    return ::getpid();
}

QString X11ApplicationWatcher::settingsIdentifier() const
{
    // Named by its WM_CLASS class, which GNOME's capitalises.
    const QString program = AtspiAccessibilityPermission::settingsProgram();
    // Compared against the identifiers `describeWindow` reads from WM_CLASS; any other program is
    // returned unchanged.
    return program == QLatin1String("gnome-control-center") ? QStringLiteral("Gnome-control-center") : program;
}

} // namespace tolvi
