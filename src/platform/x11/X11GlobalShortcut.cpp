/*
 * Holds a global Control+Alt shortcut on X11 through passive key grabs on the root window of Qt's
 * own xcb connection, and reads the resulting events through a native event filter. Call
 * `installHandler` first and `registerKey` after it; registering again releases the previous grab
 * first. Each lock-key combination is grabbed separately, and the filter strips the lock bits
 * before comparing. The destructor releases the grab and removes the filter.
 */
#include "platform/x11/X11GlobalShortcut.h"

#include "platform/x11/X11Keyboard.h"
#include "platform/x11/XcbConnection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace tolvi {

namespace {

constexpr quint32 keysymSpace = 0x0020;
constexpr quint32 keysymNumLock = 0xff7f;
constexpr quint16 controlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

quint32 keysym(GlobalShortcut::Key key)
{
    switch (key) {
    case GlobalShortcut::Key::t:
        // For Latin letters, the keysym equals the character's code.
        return 't';
    case GlobalShortcut::Key::space:
        return keysymSpace;
    case GlobalShortcut::Key::r:
        return 'r';
    case GlobalShortcut::Key::o:
        return 'o';
    }
    Q_UNREACHABLE();
}

} // namespace

X11GlobalShortcut::X11GlobalShortcut(QObject *parent)
    : GlobalShortcut(parent)
{
    // Without a GUI application or on a platform other than xcb, `connection_` stays null and
    // `installHandler` reports `noDisplay`.
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        connection_ = x11->connection();
    if (connection_)
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

X11GlobalShortcut::~X11GlobalShortcut()
{
    unregisterKey();
    if (installed_)
        qGuiApp->removeNativeEventFilter(this);
}

int X11GlobalShortcut::installHandler()
{
    if (!connection_)
        return noDisplay;
    if (!installed_) {
        qGuiApp->installNativeEventFilter(this);
        installed_ = true;
    }
    return 0;
}

int X11GlobalShortcut::registerKey(Key key)
{
    unregisterKey();
    const quint8 keycode = X11Keyboard::keycodes(connection_, {keysym(key)}).value(0);
    // A key missing from the keymap is reported with BadMatch's code.
    if (keycode == 0)
        return XCB_MATCH;
    const quint16 numLock = X11Keyboard::modifierMask(connection_, keysymNumLock);
    // With Num Lock on Mod2, four grabs are made: C|A, C|A|Lock, C|A|Mod2 and C|A|Mod2|Lock.
    QList<quint16> variants{controlAlt, quint16(controlAlt | XCB_MOD_MASK_LOCK)};
    if (numLock != 0)
        variants += {quint16(controlAlt | numLock), quint16(controlAlt | numLock | XCB_MOD_MASK_LOCK)};

    Grab grab{keycode, quint16(XCB_MOD_MASK_LOCK | numLock), {}};
    for (const quint16 modifiers : variants) {
        // Each grab is checked with its own round trip, so a refusal is tied to the variant that
        // caused it.
        const auto error = xcbReply(xcb_request_check(
            connection_, xcb_grab_key_checked(connection_, true, root_, modifiers, keycode, XCB_GRAB_MODE_ASYNC,
                                              XCB_GRAB_MODE_ASYNC)));
        if (error) {
            // Another client holds the combination: give back what was taken.
            grab_ = grab;
            unregisterKey();
            return error->error_code;
        }
        grab.modifiers.append(modifiers);
    }
    grab_ = grab;
    return 0;
}

bool X11GlobalShortcut::isHeldByAnother(int status) const
{
    return status == XCB_ACCESS;
}

void X11GlobalShortcut::unregisterKey()
{
    if (!grab_)
        return;
    for (const quint16 modifiers : grab_->modifiers)
        xcb_ungrab_key(connection_, grab_->keycode, root_, modifiers);
    xcb_flush(connection_);
    grab_.reset();
}

bool X11GlobalShortcut::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!grab_ || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    // After the lock bits are removed, the state must equal Control+Alt exactly; with Shift also
    // held, the event passes on to Qt.
    if (key->detail != grab_->keycode || (key->state & ~grab_->locks) != controlAlt)
        return false;
    // Releases are consumed too, but only a press emits.
    if (type == XCB_KEY_PRESS)
        Q_EMIT activated(QString());
    return true;
}

} // namespace tolvi
