#pragma once

#include "platform/Desktop.h"
#include "platform/XcbConnection.h"

namespace tolvi {

// The PRIMARY selection, X11's "selected text": read through Qt's clipboard, and only
// when the window owning it belongs to the given process. The owner's process comes from
// the X-Resource extension (the client that created the window), else its `_NET_WM_PID`.
// Needs a QGuiApplication on the same display.
class X11PrimarySelection final : public PrimarySelection {
public:
    explicit X11PrimarySelection(const QString &display = {});

    std::optional<QString> text(qint64 ownerProcessId) const override;
    // The process owning the selection; absent when nobody owns it or it cannot be told.
    std::optional<qint64> ownerProcessId() const;

private:
    quint32 owner() const;

    XcbConnection connection_;
    quint32 pidAtom_;
};

} // namespace tolvi
