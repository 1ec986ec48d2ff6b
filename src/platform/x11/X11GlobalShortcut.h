#pragma once

#include "platform/GlobalShortcut.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <optional>

struct xcb_connection_t;

namespace tolvi {

// The shortcut on X11: passive grabs of the combination on the root window, with and
// without Num Lock and Caps Lock (which X counts as modifiers), on the Qt application's
// own connection, whose events a native event filter reads. Needs a Qt GUI application
// on the xcb platform.
class X11GlobalShortcut final : public GlobalShortcut, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Installing fails with this status without an X connection.
    static constexpr int noDisplay = 1;

    explicit X11GlobalShortcut(QObject *parent = nullptr);
    ~X11GlobalShortcut() override;

    int installHandler() override;
    int registerKey(Key key) override;
    void unregisterKey() override;
    // BadAccess: another client grabbed the combination first.
    bool isHeldByAnother(int status) const override;

private:
    struct Grab {
        quint8 keycode;
        quint16 locks;              // Caps Lock and Num Lock, which may be on or not
        QList<quint16> modifiers;   // each variant that is grabbed
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    xcb_connection_t *connection_ = nullptr;
    quint32 root_ = 0;
    bool installed_ = false;
    std::optional<Grab> grab_;
};

} // namespace tolvi
