#pragma once

#include "core/Cancellation.h"
#include "core/Error.h"

#include <QImage>

#include <QCoro/QCoroTask>

#include <optional>

namespace tolvi {

// Why no region of the screen could be taken. The description is a message key.
class ScreenCaptureError final : public Error {
public:
    enum class Code {
        notOffered, // the desktop lets no application take the screen
        refused,    // the desktop refused this time
        failed,     // taking the screen failed
    };
    explicit ScreenCaptureError(Code code);
    Code code() const noexcept { return code_; }
    friend bool operator==(const ScreenCaptureError &a, const ScreenCaptureError &b) noexcept
    {
        return a.code_ == b.code_;
    }

private:
    Code code_;
};

// A region of the screen that the user chooses: on X11 by dragging over a frozen picture
// of every screen, on Wayland through the desktop's own screenshot dialog.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The chosen region's pixels, as many as the screen has (a scaled screen gives more
    // pixels than its size in points); nullopt when the user cancelled. Fails with
    // ScreenCaptureError, or CancelledError once `token` is cancelled.
    virtual QCoro::Task<std::optional<QImage>> selectRegion(CancellationToken token) = 0;
};

} // namespace tolvi
