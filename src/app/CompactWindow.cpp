/*
 * Hosts one compact ContentView at a time, replaced on every present, and manages where the window
 * stands and how it treats the keyboard. present deletes the old content and builds new content
 * through a factory. On the first show it places the window, restoring the saved frame or centring
 * it, and then it shows and raises the window. Each move or resize restarts a 500 ms single-shot
 * timer, so only the settled frame is saved. With a PanelKeyboard, an event filter on the native
 * window keeps the keyboard away from the first expose after each show until the first click.
 */
#include "app/CompactWindow.h"

#include "core/SettingsStore.h"
#include "platform/PanelKeyboard.h"
#include "ui/translation/ContentView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace tolvi {

CompactWindow::CompactWindow(ContentFactory makeContent, SettingsStore &settings, bool remembersFrame,
                             PanelKeyboard *keyboard)
    : QWidget(nullptr, Qt::Window)
    , makeContent_(std::move(makeContent))
    , settings_(settings)
    , remembersFrame_(remembersFrame)
    , keyboard_(keyboard)
{
    // The application in front keeps the keyboard (and its focused field, which the
    // accessibility path of the selection reader reads).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(760, 560);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    saveFrame_.setSingleShot(true);
    saveFrame_.setInterval(500);
    connect(&saveFrame_, &QTimer::timeout, this, &CompactWindow::saveFrame);
    // create() makes the native window now, so windowHandle() is non-null for the filter; the
    // filter, and each use of keyboard_ in it, exists only when a keyboard was given.
    if (keyboard_) {
        // The platform window's events: its surface exists when they come.
        create();
        windowHandle()->installEventFilter(this);
    }
}

CompactWindow::~CompactWindow()
{
    if (keyboard_ && windowHandle())
        keyboard_->forget(windowHandle());
}

QSize CompactWindow::panelSize(const QScreen *screen)
{
    // For example, an available area of 1920 by 1080 gives 1860 by 1020, which is capped to 940 by
    // 720; without a screen, the fallback 1380 by 840 caps to the same size.
    const QSize area = screen ? screen->availableGeometry().size() - QSize(60, 60) : QSize(1380, 840);
    return {std::min(area.width(), 940), std::min(area.height(), 720)};
}

void CompactWindow::present()
{
    present(makeContent_);
}

void CompactWindow::present(const ContentFactory &makeContent)
{
    // A fresh translation window each time: it reads the selection of now.
    delete content_;
    // The callback may run after this window is gone, so it checks through a QPointer and raises
    // only a visible, unminimized window.
    const QPointer<CompactWindow> self(this);
    content_ = makeContent([self] {
        if (self && self->isVisible() && !self->isMinimized())
            self->comeForward();
    });
    layout()->addWidget(content_);

    // The size is set only on the first present; later presents keep the user's size and re-centre
    // only when no frame is remembered.
    if (!placed_) {
        placed_ = true;
        const QScreen *screen = QGuiApplication::primaryScreen();
        resize(panelSize(screen));
        if (!remembersFrame_ || !restoreGeometry(settings_.bytes(SettingsStore::Key::selectionPanelFrame))) {
            if (screen)
                move(screen->availableGeometry().center() - rect().center());
        }
    } else if (!remembersFrame_) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    if (isMinimized())
        showNormal();
    show();
    comeForward();
}

void CompactWindow::comeForward()
{
    raise();
}

void CompactWindow::setAlwaysOnTop(bool onTop)
{
    if (QWindow *window = windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void CompactWindow::closeEvent(QCloseEvent *event)
{
    delete content_;
    QWidget::closeEvent(event);
}

bool CompactWindow::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *window = windowHandle();
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Show:
            keepingAway_ = true;
            break;
        case QEvent::Expose:
            // Expose can repeat, and the flag makes keepAway run once per show.
            if (keepingAway_) {
                keepingAway_ = false;
                keyboardAway_ = true;
                keyboard_->keepAway(window, geometry().topLeft());
            }
            break;
        case QEvent::MouseButtonPress:
            if (keyboardAway_) {
                keyboardAway_ = false;
                keyboard_->hand(window);
            }
            break;
        // Hide clears both flags, so the next show starts the sequence over.
        case QEvent::Hide:
            keepingAway_ = false;
            keyboardAway_ = false;
            keyboard_->forget(window);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CompactWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompactWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (remembersFrame_ && placed_)
        saveFrame_.start();
}

void CompactWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (remembersFrame_ && placed_)
        saveFrame_.start();
}

void CompactWindow::saveFrame()
{
    settings_.setBytes(SettingsStore::Key::selectionPanelFrame, saveGeometry());
}

} // namespace tolvi
