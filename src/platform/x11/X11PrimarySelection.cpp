#include "platform/x11/X11PrimarySelection.h"

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <poll.h>

namespace tolvi {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the next event that `wanted` accepts, dropping others; null at `deadline`.
template<typename Wanted>
XcbReply<xcb_generic_event_t> nextEvent(xcb_connection_t *connection, Clock::time_point deadline, Wanted wanted)
{
    for (;;) {
        while (auto event = xcbReply(xcb_poll_for_event(connection))) {
            if (wanted(event.get()))
                return event;
        }
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining.count() <= 0 || xcb_connection_has_error(connection))
            return xcbReply<xcb_generic_event_t>(nullptr);
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&descriptor, 1, int(remaining.count()));
    }
}

int eventType(const xcb_generic_event_t *event)
{
    return event->response_type & 0x7f;
}

} // namespace

X11PrimarySelection::X11PrimarySelection(const QString &display, std::chrono::milliseconds timeout)
    : connection_(display)
    , timeout_(timeout)
    , atoms_{connection_.atom("_NET_WM_PID"), connection_.atom("UTF8_STRING"), connection_.atom("INCR"),
             connection_.atom("TOLVI_SELECTION")}
    , requestor_(xcb_generate_id(connection_.get()))
{
    // The owner writes the converted text into a property of this window.
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, requestor_, connection_.root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_.get());
}

quint32 X11PrimarySelection::owner() const
{
    const auto reply = xcbReply(xcb_get_selection_owner_reply(
        connection_.get(), xcb_get_selection_owner(connection_.get(), XCB_ATOM_PRIMARY), nullptr));
    return reply ? reply->owner : quint32(XCB_WINDOW_NONE);
}

std::optional<qint64> X11PrimarySelection::ownerProcessId() const
{
    return processOf(owner());
}

std::optional<qint64> X11PrimarySelection::processOf(quint32 window) const
{
    if (window == XCB_WINDOW_NONE)
        return std::nullopt;
    xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto reply = xcbReply(xcb_res_query_client_ids_reply(
        connection_.get(), xcb_res_query_client_ids(connection_.get(), 1, &spec), nullptr));
    if (reply) {
        for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem; xcb_res_client_id_value_next(&ids)) {
            if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID)
                && xcb_res_client_id_value_value_length(ids.data) == 1)
                return *xcb_res_client_id_value_value(ids.data);
        }
    }
    // Clients on another machine have no local process id; their windows may still name one.
    const QList<quint32> pid = connection_.cardinals(window, atoms_.pid, XCB_ATOM_CARDINAL);
    return pid.isEmpty() ? std::nullopt : std::optional<qint64>(pid.first());
}

X11PrimarySelection::Converted X11PrimarySelection::convert(quint32 target) const
{
    xcb_connection_t *connection = connection_.get();
    const auto deadline = Clock::now() + timeout_;
    xcb_delete_property(connection, requestor_, atoms_.property);
    // The current time: Tolvi has seen no event of the user's that would date the request.
    xcb_convert_selection(connection, requestor_, XCB_ATOM_PRIMARY, target, atoms_.property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    // The answer to this request; a late answer to an earlier one that timed out is dropped.
    const auto notify = nextEvent(connection, deadline, [&](const xcb_generic_event_t *event) {
        const auto *answer = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        return eventType(event) == XCB_SELECTION_NOTIFY && answer->requestor == requestor_
            && answer->selection == XCB_ATOM_PRIMARY && answer->target == target;
    });
    if (!notify || reinterpret_cast<const xcb_selection_notify_event_t *>(notify.get())->property == XCB_ATOM_NONE)
        return {};

    // Reads and deletes the property; deleting it asks an incremental owner for the next
    // part. At most one word more than the limit is asked for: enough to tell it is over.
    const quint32 words = quint32(maximumSelectionBytes / 4 + 1);
    const auto take = [&]() {
        return xcbReply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 1, requestor_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, 0, words),
            nullptr));
    };
    const auto bytes = [](const xcb_get_property_reply_t *reply) {
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply) * (reply->format / 8));
    };
    const auto over = [](qsizetype size) { return size > maximumSelectionBytes; };
    auto reply = take();
    xcb_flush(connection);
    if (!reply)
        return {};
    if (reply->type != atoms_.incr) {
        const QByteArray text = bytes(reply.get());
        if (reply->bytes_after > 0 || over(text.size()))
            return {std::nullopt, true};
        return {text};
    }
    // The owner announces a lower bound of the size.
    if (xcb_get_property_value_length(reply.get()) >= 4
        && over(qsizetype(*static_cast<const quint32 *>(xcb_get_property_value(reply.get())))))
        return {std::nullopt, true};

    // Large selections come in parts, each announced by a new value of the property.
    QByteArray text;
    for (;;) {
        const auto part = nextEvent(connection, deadline, [&](const xcb_generic_event_t *event) {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            return eventType(event) == XCB_PROPERTY_NOTIFY && property->window == requestor_
                && property->atom == atoms_.property && property->state == XCB_PROPERTY_NEW_VALUE;
        });
        if (!part)
            return {};
        reply = take();
        if (!reply)
            return {};
        if (xcb_get_property_value_length(reply.get()) == 0) {
            xcb_flush(connection);
            return {text};
        }
        text += bytes(reply.get());
        // Nothing more is read: the owner's later parts go unanswered.
        if (reply->bytes_after > 0 || over(text.size()))
            return {std::nullopt, true};
        xcb_flush(connection);
    }
}

QCoro::Task<SelectionText> X11PrimarySelection::text(qint64 ownerProcessId)
{
    return worker_.run([this, ownerProcessId] { return read(ownerProcessId); });
}

SelectionText X11PrimarySelection::read(qint64 ownerProcessId) const
{
    const quint32 before = owner();
    if (before == XCB_WINDOW_NONE || processOf(before) != ownerProcessId)
        return {};
    SelectionText selection;
    if (const Converted utf8 = convert(atoms_.utf8String); utf8.bytes || utf8.tooLarge)
        selection = {utf8.bytes ? std::optional(QString::fromUtf8(*utf8.bytes)) : std::nullopt, utf8.tooLarge};
    else if (const Converted latin1 = convert(XCB_ATOM_STRING); latin1.bytes || latin1.tooLarge)
        selection = {latin1.bytes ? std::optional(QString::fromLatin1(*latin1.bytes)) : std::nullopt, latin1.tooLarge};
    // A selection made elsewhere while it was read belongs to someone else.
    if (owner() != before || (!selection.tooLarge && (!selection.text || selection.text->isEmpty())))
        return {};
    return selection;
}

} // namespace tolvi
