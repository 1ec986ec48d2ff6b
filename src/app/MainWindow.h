#pragma once

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QMenu;

namespace tolvi {

class AppServices;
class ContentView;

// The main window: the translation window in its full form (which also takes images,
// dropped or pasted), and the menus — the application menu, "翻译引擎" (the engine of the
// window, while it is idle) and "翻译".
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // `keepsRunning`: whether closing the window leaves the application running (while
    // the tray item is there to bring it back).
    MainWindow(AppServices &services, std::function<bool()> keepsRunning);

    ContentView &content() const { return *content_; }
    void bringForward();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void retitle();
    void refreshEngines();
    void showAbout();

    AppServices &services_;
    std::function<bool()> keepsRunning_;
    ContentView *content_;
    QMenu *engineMenu_;
    QMenu *selectionMenu_;
    QAction *about_;
    QAction *settings_;
    QAction *quit_;
    std::array<QAction *, 3> engines_;
    QAction *translateSelection_;
    QAction *translateRegion_;
};

} // namespace tolvi
