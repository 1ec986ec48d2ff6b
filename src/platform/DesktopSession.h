#pragma once

#include "platform/Desktop.h"

#include <memory>

namespace tolvi {

class GlobalShortcut;
class PanelKeyboard;
class ScreenCapture;

// The desktop services of the session Tolvi runs in, chosen by Qt's platform: X11's
// under "xcb"; under "wayland", AT-SPI for the frontmost application, the PRIMARY
// selection as the compositor allows, no keystrokes into other applications, the
// desktop portal's global shortcuts and its screenshots, and the selection panel shown
// without the keyboard where the compositor allows it (KWin). Without a window system
// Tolvi knows of no frontmost application, reads no PRIMARY selection, sends no
// keystroke, takes no screen and has no global shortcut; what needs none (AT-SPI, the
// clipboard) stays. Needs a Qt GUI application.
class DesktopSession {
public:
    enum class Kind { x11, wayland, none };

    explicit DesktopSession(const QString &ownIdentifier);
    ~DesktopSession();

    Kind kind() const { return kind_; }
    ApplicationWatcher &applications() { return *applications_; }
    AccessibilityPermission &permission() { return *permission_; }
    FocusedElementReader &elements() { return *elements_; }
    PrimarySelection &primary() { return *primary_; }
    Clipboard &clipboard() { return *clipboard_; }
    CopyKeystroke &keystroke() { return *keystroke_; }
    GlobalShortcut &shortcut() { return *shortcut_; }
    PanelKeyboard &panelKeyboard() { return *panelKeyboard_; }
    // The shortcut that translates a region of the screen.
    GlobalShortcut &regionShortcut() { return *regionShortcut_; }
    ScreenCapture &screenCapture() { return *screenCapture_; }

private:
    void makeX11Services(const QString &ownIdentifier);
    void makeWaylandServices(const QString &ownIdentifier);

    Kind kind_ = Kind::none;
    std::unique_ptr<ApplicationWatcher> applications_;
    std::unique_ptr<AccessibilityPermission> permission_;
    std::unique_ptr<FocusedElementReader> elements_;
    std::unique_ptr<PrimarySelection> primary_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<CopyKeystroke> keystroke_;
    std::unique_ptr<GlobalShortcut> shortcut_;
    std::unique_ptr<PanelKeyboard> panelKeyboard_;
    std::unique_ptr<GlobalShortcut> regionShortcut_;
    std::unique_ptr<ScreenCapture> screenCapture_;
};

} // namespace tolvi
