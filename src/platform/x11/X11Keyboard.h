#pragma once

#include <QList>

struct xcb_connection_t;

// The keyboard as an X server maps it.
namespace tolvi::X11Keyboard {

// The keycode of each keysym, 0 where the keyboard has none; one request for all.
QList<quint8> keycodes(xcb_connection_t *connection, const QList<quint32> &keysyms);

// The modifier mask whose keys include the keysym (Num Lock's is usually Mod2); 0 when
// no modifier holds it.
quint16 modifierMask(xcb_connection_t *connection, quint32 keysym);

} // namespace tolvi::X11Keyboard
