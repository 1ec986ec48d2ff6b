/*
 * Picks the keystroke that copies the selection in an application, fakes it with XTest on its own
 * connection, and then pings the active window so later calls to `keystrokeHandled` can tell when
 * the application has consumed it. `copyShortcutFor` is a pure decision over the window class and
 * the terminal hints. `send` clears any earlier ping, presses and releases the keys, sends a
 * `_NET_WM_PING` only if the active window advertises it, and ends with a round trip.
 * `keystrokeHandled` polls without blocking for the matching answer and is meant to be called
 * again until it returns true.
 */
#include "platform/x11/X11CopyKeystroke.h"

#include "core/Error.h"
#include "platform/Processes.h"
#include "platform/x11/X11Keyboard.h"

#include <QSet>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace tolvi {

namespace {

constexpr quint32 keysymC = 0x0063;
constexpr quint32 keysymControlLeft = 0xffe3;
constexpr quint32 keysymShiftLeft = 0xffe1;

// WM_CLASS classes, lower-cased.
const QSet<QString> &terminalsCopyingWithControlShiftC()
{
    // A function-local static, built once on first use; entries are lower-case because callers
    // lower the class first.
    static const QSet<QString> classes{
        QStringLiteral("gnome-terminal"), QStringLiteral("gnome-terminal-server"), QStringLiteral("kgx"),
        QStringLiteral("konsole"), QStringLiteral("xfce4-terminal"), QStringLiteral("mate-terminal"),
        QStringLiteral("lxterminal"), QStringLiteral("qterminal"), QStringLiteral("tilix"),
        QStringLiteral("terminator"), QStringLiteral("alacritty"), QStringLiteral("kitty"),
        QStringLiteral("sakura"), QStringLiteral("terminology"), QStringLiteral("guake"),
        QStringLiteral("tilda"), QStringLiteral("st-256color"), QStringLiteral("org.wezfurlong.wezterm"),
        QStringLiteral("deepin-terminal"), QStringLiteral("cool-retro-term"), QStringLiteral("ptyxis"),
    };
    return classes;
}

const QSet<QString> &terminalsWithoutCopyKeystroke()
{
    static const QSet<QString> classes{
        QStringLiteral("xterm"), QStringLiteral("uxterm"), QStringLiteral("urxvt"),
        QStringLiteral("rxvt"), QStringLiteral("eterm"), QStringLiteral("aterm"),
    };
    return classes;
}

} // namespace

CopyShortcut copyShortcutFor(const QString &windowClass, bool focusedIsTerminal,
                             std::optional<bool> holdsPseudoTerminal)
{
    // Lower-casing lets a class such as "Konsole" match. The order decides conflicts: a class in
    // the no-keystroke list gets none even when `focusedIsTerminal` is true.
    const QString name = windowClass.toLower();
    if (terminalsWithoutCopyKeystroke().contains(name))
        return CopyShortcut::none;
    if (focusedIsTerminal || terminalsCopyingWithControlShiftC().contains(name))
        return CopyShortcut::controlShiftC;
    // True both for a pseudo-terminal and for an unknown answer; only a definite false reaches
    // Control+C.
    if (holdsPseudoTerminal != false)
        return CopyShortcut::none;
    return CopyShortcut::controlC;
}

X11CopyKeystroke::X11CopyKeystroke(const QString &display)
    : connection_(display)
{
    const auto *extension = xcb_get_extension_data(connection_.get(), &xcb_test_id);
    // Without XTest no key could be faked, so construction fails.
    if (!extension || !extension->present)
        throw PlatformError(QStringLiteral("The X server has no XTest extension."));
    protocolsAtom_ = connection_.atom("WM_PROTOCOLS");
    pingAtom_ = connection_.atom("_NET_WM_PING");
    activeWindowAtom_ = connection_.atom("_NET_ACTIVE_WINDOW");
}

bool X11CopyKeystroke::modifiersHeld() const
{
    xcb_connection_t *connection = connection_.get();
    // The keymap is a bit vector: keycode 37 is bit 5 of byte 4.
    const auto keymap = xcbReply(xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    const auto modifiers = xcbReply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    // A failed request reads as no modifier held.
    if (!keymap || !modifiers)
        return false;
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int count = xcb_get_modifier_mapping_keycodes_length(modifiers.get());
    for (int i = 0; i < count; ++i) {
        const xcb_keycode_t code = keycodes[i];
        // Zero marks unused slots in the modifier mapping.
        if (code != 0 && (keymap->keys[code / 8] & (1 << (code % 8))))
            return true;
    }
    return false;
}

bool X11CopyKeystroke::send(const RunningApplication &application, bool focusedIsTerminal)
{
    // Drops the ping of an earlier `send`, so its answer cannot count for this keystroke.
    listenForPongs(false);
    pongReceived_ = false;
    const CopyShortcut shortcut = copyShortcutFor(application.identifier, focusedIsTerminal,
                                                  Processes::holdsPseudoTerminal(application.processId));
    // No keys are faked when the application has no copy keystroke.
    if (shortcut == CopyShortcut::none)
        return false;
    // Order matters: the presses go down in this order and are released in reverse, so C is
    // pressed last and released first.
    QList<quint32> keysyms{keysymControlLeft};
    if (shortcut == CopyShortcut::controlShiftC)
        keysyms.append(keysymShiftLeft);
    keysyms.append(keysymC);
    const QList<quint8> keys = X11Keyboard::keycodes(connection_.get(), keysyms);
    // A keysym missing from the keymap aborts before any key is sent.
    if (keys.contains(0))
        return false;

    xcb_connection_t *connection = connection_.get();
    for (const quint8 key : keys)
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, *key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    const QList<quint32> active = connection_.cardinals(connection_.root(), activeWindowAtom_, XCB_ATOM_WINDOW);
    // A window that does not list `_NET_WM_PING` is never pinged; `pendingPing_` stays empty and
    // `keystrokeHandled` keeps returning false.
    if (!active.isEmpty() && active.front() != XCB_WINDOW_NONE
        && connection_.cardinals(active.front(), protocolsAtom_, XCB_ATOM_ATOM).contains(pingAtom_))
        ping(active.front());
    // A round trip: the keys (and the ping after them) have reached the server.
    const auto focus = xcbReply(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // True only means the round trip came back, not that anything was copied.
    return focus != nullptr;
}

// The server queues the ping behind the keys it made, and the application answers in the
// order it reads its queue. The answer goes to the root window, for the window manager
// and for clients that listen to the root's structure (Qt's answer) or substructure
// (GTK's).
void X11CopyKeystroke::ping(quint32 window)
{
    // Listening starts before the ping goes out, so an early answer cannot be missed.
    listenForPongs(true);
    // Each ping has a fresh serial, so a late answer to an older one does not match.
    pendingPing_ = Ping{window, ++lastSerial_};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocolsAtom_;
    message.data.data32[0] = pingAtom_;
    message.data.data32[1] = pendingPing_->serial;
    // The answer echoes this window, and `keystrokeHandled` checks it.
    message.data.data32[2] = window;
    // With an empty event mask, X delivers the event to the client that created the window.
    xcb_send_event(connection_.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
}

void X11CopyKeystroke::listenForPongs(bool listen)
{
    if (!listen)
        pendingPing_.reset();
    // The mask belongs to this connection only; clearing it leaves other clients' selections on
    // the root untouched.
    const quint32 mask = listen ? XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
                                : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection_.get(), connection_.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_.get());
}

bool X11CopyKeystroke::keystrokeHandled()
{
    // Once answered, it stays true until the next `send`; with no ping outstanding it is false.
    if (pongReceived_ || !pendingPing_)
        return pongReceived_;
    // Non-blocking: it reads what is queued, drops everything else, and returns false if the
    // answer has not yet arrived.
    while (const auto event = xcbReply(xcb_poll_for_event(connection_.get()))) {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
        // Type, ping atom, serial and window must all match the outstanding ping.
        if (message->type == protocolsAtom_ && message->data.data32[0] == pingAtom_
            && message->data.data32[1] == pendingPing_->serial && message->data.data32[2] == pendingPing_->window) {
            listenForPongs(false);
            pongReceived_ = true;
            return true;
        }
    }
    return false;
}

} // namespace tolvi
