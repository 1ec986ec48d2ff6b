#pragma once

#include "core/Worker.h"
#include "platform/Desktop.h"
#include "platform/x11/XcbConnection.h"

#include <chrono>

namespace tolvi {

// The PRIMARY selection, X11's "selected text", read only when the window owning it
// belongs to the given process. The owner's process comes from the X-Resource extension
// (the client that created the window), else the window's `_NET_WM_PID`. The text is
// converted on a connection and a thread of its own and waited for at most `timeout`;
// a selection larger than `maximumSelectionBytes` is refused without reading the rest.
class X11PrimarySelection final : public PrimarySelection {
public:
    explicit X11PrimarySelection(const QString &display = {},
                                 std::chrono::milliseconds timeout = std::chrono::seconds(1));

    QCoro::Task<SelectionText> text(qint64 ownerProcessId) override;
    // The process owning the selection; absent when nobody owns it or it cannot be told.
    std::optional<qint64> ownerProcessId() const;

private:
    struct Atoms {
        quint32 pid;
        quint32 utf8String;
        quint32 incr;
        quint32 property;
    };
    struct Converted {
        std::optional<QByteArray> bytes;
        bool tooLarge = false;
    };
    quint32 owner() const;
    std::optional<qint64> processOf(quint32 window) const;
    // Blocks up to the timeout: runs on the worker only.
    SelectionText read(qint64 ownerProcessId) const;
    Converted convert(quint32 target) const;

    XcbConnection connection_;
    std::chrono::milliseconds timeout_;
    Atoms atoms_;
    quint32 requestor_;
    SerialWorker worker_; // last: finishes its work before the rest goes
};

} // namespace tolvi
