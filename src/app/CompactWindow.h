#pragma once

#include "ui/translation/ContentView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QScreen;

namespace tolvi {

class PanelKeyboard;
class SettingsStore;

// A window that shows a translation window in the compact form, made anew each time it
// is presented so that it reads the current selection: the selection panel of the
// shortcut and the tray item's window. It asks not to take the keyboard from the
// application in front when it opens or comes forward (with `keyboard`, where the
// desktop allows it: until a click into it); a click into it may take it, and Escape
// then closes it, which gives the keyboard back.
class CompactWindow final : public QWidget {
    Q_OBJECT
public:
    // Makes the compact translation window to show; its argument brings this window
    // forward once the selection was read.
    using ContentFactory = std::function<ContentView *(std::function<void()> onSelectionCaptured)>;

    // `frameSetting`: where the frame is saved and restored; without one the window is
    // centred each time it is presented.
    CompactWindow(ContentFactory makeContent, SettingsStore &settings, bool remembersFrame,
                  PanelKeyboard *keyboard = nullptr);
    ~CompactWindow() override;

    // The panel size for a screen's available area: 60 points less than it, at most
    // 940 by 720; 1380 by 840 less those limits without a screen.
    static QSize panelSize(const QScreen *screen);

    void present();
    // Shows a translation window made by `makeContent` this time (the text of a region
    // of the screen instead of the selection).
    void present(const ContentFactory &makeContent);
    void setAlwaysOnTop(bool onTop);
    ContentView *content() const { return content_; }

protected:
    // Closing (Escape, the window's close button) ends the translation window's work at
    // once: a read still under way must not go on to type into the source.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void comeForward();
    void saveFrame();

    ContentFactory makeContent_;
    SettingsStore &settings_;
    bool remembersFrame_;
    PanelKeyboard *keyboard_;
    // Shown, and not yet drawn: the desktop is told before the first frame.
    bool keepingAway_ = false;
    // Shown without the keyboard, and not clicked into since.
    bool keyboardAway_ = false;
    bool placed_ = false;
    QPointer<ContentView> content_;
    QTimer saveFrame_;
};

} // namespace tolvi
