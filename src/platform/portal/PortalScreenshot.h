#pragma once

#include "platform/ScreenCapture.h"

#include <QDBusConnection>

namespace tolvi {

// The region in a Wayland session, through the desktop portal's Screenshot interface
// (org.freedesktop.portal.Screenshot of org.freedesktop.portal.Desktop), interactive:
// the desktop's own dialog lets the user choose the region, and the portal answers with
// the file it saved the picture in, which is read into memory. The user cancelling the
// dialog chooses nothing; a portal that refuses, or none, is a ScreenCaptureError.
class PortalScreenshot final : public ScreenCapture {
public:
    // `bus`: the connection the portal is reached on, the desktop's session bus.
    explicit PortalScreenshot(QDBusConnection bus);

    QCoro::Task<std::optional<QImage>> selectRegion(CancellationToken token) override;

private:
    QDBusConnection bus_;
    bool selecting_ = false;
};

} // namespace tolvi
