#pragma once

#include "platform/Desktop.h"

namespace tolvi {

// On Linux, assistive technologies may read other applications while the AT-SPI
// accessibility bus is enabled (`org.a11y.Status.IsEnabled` on the session bus);
// toolkits expose their accessible trees only then. Asking for the permission enables
// it; the settings are the desktop's accessibility panel (GNOME's or KDE's).
class AtspiAccessibilityPermission final : public AccessibilityPermission {
public:
    QCoro::Task<bool> isTrusted() override;
    QCoro::Task<void> request() override;
    void openSettings() override;

    // The desktop settings application that openSettings starts: GNOME's, else KDE's.
    static QString settingsProgram();
};

} // namespace tolvi
