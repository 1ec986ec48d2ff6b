#include "platform/x11/X11CopyKeystroke.h"

#include "core/Error.h"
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

CopyShortcut copyShortcutFor(const QString &windowClass, bool focusedIsTerminal)
{
    const QString name = windowClass.toLower();
    if (terminalsWithoutCopyKeystroke().contains(name))
        return CopyShortcut::none;
    if (focusedIsTerminal || terminalsCopyingWithControlShiftC().contains(name))
        return CopyShortcut::controlShiftC;
    return CopyShortcut::controlC;
}

X11CopyKeystroke::X11CopyKeystroke(const QString &display)
    : connection_(display)
{
    const auto *extension = xcb_get_extension_data(connection_.get(), &xcb_test_id);
    if (!extension || !extension->present)
        throw PlatformError(QStringLiteral("The X server has no XTest extension."));
}

bool X11CopyKeystroke::modifiersHeld() const
{
    xcb_connection_t *connection = connection_.get();
    const auto keymap = xcbReply(xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    const auto modifiers = xcbReply(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (!keymap || !modifiers)
        return false;
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int count = xcb_get_modifier_mapping_keycodes_length(modifiers.get());
    for (int i = 0; i < count; ++i) {
        const xcb_keycode_t code = keycodes[i];
        if (code != 0 && (keymap->keys[code / 8] & (1 << (code % 8))))
            return true;
    }
    return false;
}

bool X11CopyKeystroke::send(const RunningApplication &application, bool focusedIsTerminal)
{
    const CopyShortcut shortcut = copyShortcutFor(application.identifier, focusedIsTerminal);
    if (shortcut == CopyShortcut::none)
        return false;
    QList<quint32> keysyms{keysymControlLeft};
    if (shortcut == CopyShortcut::controlShiftC)
        keysyms.append(keysymShiftLeft);
    keysyms.append(keysymC);
    const QList<quint8> keys = X11Keyboard::keycodes(connection_.get(), keysyms);
    if (keys.contains(0))
        return false;

    xcb_connection_t *connection = connection_.get();
    for (const quint8 key : keys)
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, *key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    // A round trip: the keys have reached the server when `send` returns.
    const auto focus = xcbReply(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return focus != nullptr;
}

} // namespace tolvi
