/*
 * Translates keysyms into the keycodes and modifier masks of the server's current keyboard
 * mapping, fetching the whole keymap in one request per lookup.
 */
#include "platform/x11/X11Keyboard.h"

#include "platform/x11/XcbConnection.h"

#include <xcb/xcb.h>

namespace tolvi::X11Keyboard {

QList<quint8> keycodes(xcb_connection_t *connection, const QList<quint32> &keysyms)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    // The server's full keycode range.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = xcbReply(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, quint8(count)), nullptr));
    QList<quint8> codes(keysyms.size(), 0);
    if (!mapping)
        return codes;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKeycode = mapping->keysyms_per_keycode;
    for (qsizetype k = 0; k < keysyms.size(); ++k) {
        // First match wins; the symbol index divided by the per-keycode count gives the offset.
        // Example: with a minimum of 8 and 4 symbols per keycode, index 10 gives keycode 10.
        for (int i = 0; i < count * perKeycode && codes[k] == 0; ++i) {
            if (symbols[i] == keysyms[k])
                codes[k] = quint8(setup->min_keycode + i / perKeycode);
        }
    }
    return codes;
}

quint16 modifierMask(xcb_connection_t *connection, quint32 keysym)
{
    const quint8 keycode = keycodes(connection, {keysym}).value(0);
    const auto modifiers =
        xcbReply(xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    if (keycode == 0 || !modifiers)
        return 0;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
    const int perModifier = modifiers->keycodes_per_modifier;
    // The mapping has eight rows of `perModifier` keycodes, one row per modifier bit; a match in
    // row 4 gives mask 16.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            if (codes[modifier * perModifier + i] == keycode)
                return quint16(1 << modifier);
        }
    }
    return 0;
}

} // namespace tolvi::X11Keyboard
