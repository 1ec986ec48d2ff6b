#include "app/AppServices.h"

#include "app/CompactWindow.h"
#include "core/SettingsStore.h"
#include "localization/AppLocalization.h"
#include "localization/InterfaceLanguage.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalShortcut.h"
#include "platform/SystemTranslation.h"
#include "ui/common/ScreenRoom.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/SettingsView.h"
#include "ui/translation/ContentController.h"
#include "ui/translation/ContentView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>

namespace tolvi {

using Key = SettingsStore::Key;

namespace {

// Where applications get no global shortcuts, the desktop's own settings bind the command.
const QString notOfferedMessage = QStringLiteral("此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。");

} // namespace

AppServices::AppServices(Platform platform, QStringList arguments, RuntimeSettingsConfiguration runtime, QObject *parent)
    : WindowServices(parent)
    , platform_(platform)
    , arguments_(std::move(arguments))
    , reader_({platform.desktop.applications(), platform.desktop.permission(), platform.desktop.elements(),
               platform.desktop.primary(), platform.desktop.clipboard(), platform.desktop.keystroke()})
    , updater_(platform.updateChannel, arguments_, platform.makeUpdater)
    , runtime_(platform.network, std::move(runtime))
    , crashReporter_(platform.settings, platform.crashDiagnostics, platform.crashReports)
{
    crashReporter_.start();
    applyInterfaceLanguage();

    // A desktop that binds shortcuts itself answers later.
    connect(&platform_.shortcut, &GlobalShortcut::offeredChanged, this, [this] {
        if (!platform_.shortcut.isOffered() && platform_.settings.string(Key::translationShortcut) != QLatin1String("none"))
            setShortcutError(notOfferedMessage);
    });
    connect(&platform_.shortcut, &GlobalShortcut::registrationFailed, this, [this] {
        setShortcutError(platform_.shortcut.isOffered() ? QStringLiteral("桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。")
                                                         : notOfferedMessage);
    });
    connect(&platform_.shortcut, &GlobalShortcut::boundTriggerChanged, this, &WindowServices::shortcutBindingChanged);

    const int status = platform_.shortcut.installHandler();
    handlerInstalled_ = status == 0;
    if (handlerInstalled_)
        applyShortcut(platform_.settings.string(Key::translationShortcut));
    else if (!platform_.shortcut.isOffered())
        setShortcutError(notOfferedMessage);
    else
        setShortcutError(QStringLiteral("无法监听快捷键（%1）。").arg(status));
    // The panel opens after the key event has been handled. Where the desktop grants
    // raising a window only with the token it passed along, the window presents it.
    connect(
        &platform_.shortcut, &GlobalShortcut::activated, this,
        [this](const QString &activationToken) {
            if (!activationToken.isEmpty())
                qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
            showSelectionPanel();
        },
        Qt::QueuedConnection);
    connect(&platform_.settings, &SettingsStore::changed, this,
            [this](SettingsStore::Key key) { onSettingChanged(int(key)); });

    QTimer::singleShot(0, this, &AppServices::refreshAppleLanguages);
}

AppServices::~AppServices()
{
    delete settingsWindow_;
    panel_.reset();
    finishWindowTasks();
}

void AppServices::keepTrackOf(std::weak_ptr<QObject> controller)
{
    windowControllers_.removeIf([](const std::weak_ptr<QObject> &known) { return known.expired(); });
    windowControllers_.append(std::move(controller));
}

void AppServices::finishWindowTasks()
{
    // A closed window's task ends when it next wakes, which takes the event loop.
    QElapsedTimer waited;
    waited.start();
    const auto running = [this] {
        return std::any_of(windowControllers_.begin(), windowControllers_.end(),
                           [](const std::weak_ptr<QObject> &controller) { return !controller.expired(); });
    };
    while (running() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

ContentView *AppServices::makeContentView(bool compact, std::function<void()> onSelectionCaptured, QWidget *parent)
{
    auto controller = ContentController::create({platform_.settings, reader_, runtime_, platform_.systemTranslation,
                                                 platform_.network, platform_.desktop.clipboard(), *this, arguments_},
                                                compact, std::move(onSelectionCaptured));
    keepTrackOf(controller);
    return new ContentView(std::move(controller), platform_.files, parent);
}

void AppServices::onSettingChanged(int key)
{
    switch (SettingsStore::Key(key)) {
    case Key::interfaceLanguage:
        applyInterfaceLanguage();
        return;
    case Key::translationShortcut:
        applyShortcut(platform_.settings.string(Key::translationShortcut));
        return;
    case Key::selectionWindowAlwaysOnTop:
        setAlwaysOnTop(platform_.settings.boolean(Key::selectionWindowAlwaysOnTop));
        return;
    default:
        return;
    }
}

void AppServices::applyShortcut(const QString &choice)
{
    platform_.shortcut.unregisterKey();
    setShortcutError(QString());
    if (choice == QLatin1String("none"))
        return;
    if (!handlerInstalled_) {
        setShortcutError(QStringLiteral("快捷键监听不可用。"));
        return;
    }
    const int status = platform_.shortcut.registerKey(choice == QLatin1String("space") ? GlobalShortcut::Key::space
                                                                                       : GlobalShortcut::Key::t);
    if (status != 0 && !platform_.shortcut.isOffered())
        setShortcutError(notOfferedMessage);
    // Desktops keep Ctrl+Alt+T for the terminal: the other combination is the way out.
    else if (status != 0 && platform_.shortcut.isHeldByAnother(status))
        setShortcutError(choice == QLatin1String("space")
                             ? QStringLiteral("桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。")
                             : QStringLiteral("桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。"));
    else if (status != 0)
        setShortcutError(QStringLiteral("快捷键可能被其他应用占用（%1），请换一个。").arg(status));
}

QString AppServices::shortcutBinding() const
{
    return platform_.settings.string(Key::translationShortcut) == QLatin1String("none") ? QString()
                                                                                         : platform_.shortcut.boundTrigger();
}

bool AppServices::hasTrayItem() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void AppServices::showSelectionPanel()
{
    if (!panel_) {
        panel_ = std::make_unique<CompactWindow>(
            [this](std::function<void()> captured) { return makeContentView(true, std::move(captured)); },
            platform_.settings, true, &platform_.desktop.panelKeyboard());
    }
    panel_->setWindowTitle(
        AppLocalization::text(QStringLiteral("选区翻译"), platform_.settings.string(Key::interfaceLanguage)));
    panel_->setAlwaysOnTop(platform_.settings.boolean(Key::selectionWindowAlwaysOnTop));
    panel_->present();
}

void AppServices::setAlwaysOnTop(bool onTop)
{
    if (panel_)
        panel_->setAlwaysOnTop(onTop);
}

void AppServices::openSettings()
{
    if (!settingsWindow_) {
        auto controller = SettingsController::create({platform_.settings, reader_, runtime_, *this, platform_.login});
        keepTrackOf(controller);
        settingsWindow_ = new SettingsView(std::move(controller), platform_.settings, platform_.files, updater_,
                                          crashReporter_);
        settingsWindow_->setAttribute(Qt::WA_DeleteOnClose);
        ScreenRoom::keepPlacedInWorkArea(*settingsWindow_);
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

void AppServices::applyInterfaceLanguage()
{
    const QString preference = platform_.settings.string(Key::interfaceLanguage);
    const QString title = InterfaceLanguage::apply(preference, platform_.settings);
    // Menus, the tray's menu and Qt's standard dialogs follow the application's direction.
    QGuiApplication::setLayoutDirection(AppLocalization::isRightToLeft(preference) ? Qt::RightToLeft : Qt::LeftToRight);
    if (panel_)
        panel_->setWindowTitle(title);
}

void AppServices::refreshAppleLanguages()
{
    const QStringList supported = platform_.systemTranslation.supportedLanguages();
    QSet<QString> codes;
    for (const TranslationLanguage &language : TranslationLanguages::all()) {
        if (supported.contains(language.code))
            codes.insert(language.code);
    }
    if (codes == systemLanguageCodes_)
        return;
    systemLanguageCodes_ = codes;
    Q_EMIT systemLanguageCodesChanged();
}

void AppServices::setShortcutError(const QString &value)
{
    if (shortcutError_ == value)
        return;
    shortcutError_ = value;
    Q_EMIT shortcutErrorChanged();
}

} // namespace tolvi
