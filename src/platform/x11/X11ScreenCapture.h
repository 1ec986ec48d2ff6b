#pragma once

#include "platform/ScreenCapture.h"

namespace tolvi {

// The region on X11: every screen is taken as it is at once, and an overlay over each
// shows it frozen while the user drags a rectangle (Escape cancels, Enter takes the
// whole screen under the pointer). Needs a Qt GUI application on the xcb platform.
class X11ScreenCapture final : public ScreenCapture {
public:
    QCoro::Task<std::optional<QImage>> selectRegion(CancellationToken token) override;

private:
    bool selecting_ = false;
};

} // namespace tolvi
