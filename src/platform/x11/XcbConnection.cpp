/*
 * Wraps one xcb connection. The constructor connects and finds the root window of the chosen
 * screen, and the destructor disconnects. Each query sends one request and waits for its reply,
 * which xcbReply frees. A failed or malformed reply gives an empty value rather than an error.
 */
#include "platform/x11/XcbConnection.h"

#include "core/Error.h"

#include <xcb/xcb.h>

#include <cstring>

namespace tolvi {

XcbConnection::XcbConnection(const QString &display)
{
    int screenNumber = 0;
    // The temporary from toLocal8Bit lives until the end of this statement, so constData stays
    // valid through xcb_connect.
    connection_ = xcb_connect(display.isEmpty() ? nullptr : display.toLocal8Bit().constData(), &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        // A connection in error still has to be disconnected to free it.
        xcb_disconnect(connection_);
        throw PlatformError(QStringLiteral("Cannot connect to the X server."));
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Steps to the screen the display string named: ":0.1" gives screenNumber 1, one step.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
}

XcbConnection::~XcbConnection()
{
    xcb_disconnect(connection_);
}

quint32 XcbConnection::atom(const char *name) const
{
    const auto reply = xcbReply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, quint16(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<quint32> XcbConnection::cardinals(quint32 window, quint32 property, quint32 type) const
{
    const auto reply = xcbReply(
        xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, window, property, type, 0, 4096), nullptr));
    QList<quint32> values;
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes; four bytes make one 32-bit value.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        values.append(data[i]);
    return values;
}

QString XcbConnection::windowClass(quint32 window) const
{
    const auto reply = xcbReply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!reply || reply->format != 8)
        return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    // "instance\0class\0" splits into instance at 0 and class at 1; value(1) is empty when there
    // is no second part.
    return QString::fromLocal8Bit(value.split('\0').value(1));
}

} // namespace tolvi
