#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

namespace tolvi {

class AppServices;
class CompactWindow;

// Tolvi's item in the desktop's tray (StatusNotifierItem where a host registered,
// XEmbed otherwise): activating it opens a translation window of the panel's size in
// the middle of the screen, which reads the selection at once; its menu offers the
// panel, a region of the screen, the main window, the Settings and Quit. Where the desktop has no tray yet, the
// item waits and appears with the tray.
class TrayItem final : public QObject {
    Q_OBJECT
public:
    TrayItem(AppServices &services, std::function<void()> showMainWindow);
    ~TrayItem() override;

    // Whether a tray shows the item, so that it can bring the application back.
    bool isShown() const;

private:
    void retitle();
    void openWindow();

    AppServices &services_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    QAction *translateSelection_;
    QAction *translateRegion_;
    QAction *mainWindow_;
    QAction *settings_;
    QAction *quit_;
    std::unique_ptr<CompactWindow> window_;
};

} // namespace tolvi
