#pragma once

#include <QList>
#include <QString>

#include <cstdlib>
#include <memory>

struct xcb_connection_t;

namespace tolvi {

// A connection to the X server and the screen's root window. `display` empty: $DISPLAY.
// Throws PlatformError when no X server answers.
class XcbConnection {
public:
    explicit XcbConnection(const QString &display);
    ~XcbConnection();
    XcbConnection(const XcbConnection &) = delete;
    XcbConnection &operator=(const XcbConnection &) = delete;

    xcb_connection_t *get() const { return connection_; }
    quint32 root() const { return root_; }

    quint32 atom(const char *name) const;
    // The 32-bit values of a window property; empty when it is missing.
    QList<quint32> cardinals(quint32 window, quint32 property, quint32 type) const;
    // The class half of WM_CLASS ("instance\0class\0"), which names the application.
    QString windowClass(quint32 window) const;

private:
    xcb_connection_t *connection_ = nullptr;
    quint32 root_ = 0;
};

// Owns a reply or event that xcb allocated with malloc.
template<typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
XcbReply<T> xcbReply(T *reply)
{
    return XcbReply<T>(reply, &std::free);
}

} // namespace tolvi
