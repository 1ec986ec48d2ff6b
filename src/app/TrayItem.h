#pragma once

#include <QDBusServiceWatcher>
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
//
// Qt decides once, when the first tray icon is made (or asked about), whether the
// desktop has a StatusNotifierItem host, and never looks again. Outside X11, where that
// host is the only tray, the item is therefore made only once the desktop's
// StatusNotifierWatcher is on the session bus with a host registered: a tray that starts
// after Tolvi (a panel that restarts, a session that starts Tolvi early) still shows it,
// and Qt's item registers again by itself whenever the watcher comes back. Under X11 it
// is made at once, for XEmbed trays as well.
class TrayItem final : public QObject {
    Q_OBJECT
public:
    TrayItem(AppServices &services, std::function<void()> showMainWindow);
    ~TrayItem() override;

    // Whether a tray shows the item, so that it can bring the application back.
    bool isShown() const;

private Q_SLOTS:
    // Asks the watcher whether a host registered; makes the icon once one did.
    void askForHost();

private:
    void makeIcon();
    void retitle();
    void openWindow();

    AppServices &services_;
    QDBusServiceWatcher trayWatcher_;
    QMenu menu_;
    QAction *translateSelection_;
    QAction *translateRegion_;
    QAction *mainWindow_;
    QAction *settings_;
    QAction *quit_;
    // Made once the desktop has a tray for it.
    std::unique_ptr<QSystemTrayIcon> icon_;
    std::unique_ptr<CompactWindow> window_;
};

} // namespace tolvi
