/*
 * Builds and owns the application-wide services and makes every translation and Settings window
 * from them. Two ShortcutRegistration objects turn the stored shortcut choices into key bindings.
 * Their activations open the selection panel or start a screen-region pick, and both paths end in
 * presentPanel, which creates the one CompactWindow on first use and hands it a new content
 * factory each time. Window controllers are held only by weak reference, so destruction can pump
 * the event loop until their tasks end while every service member still exists. Changes to the
 * interface language and the always-on-top setting are passed on to the panel.
 */
#include "app/AppServices.h"

#include "app/CompactWindow.h"
#include "core/SettingsStore.h"
#include "localization/AppLocalization.h"
#include "localization/InterfaceLanguage.h"
#include "platform/DesktopSession.h"
#include "platform/GlobalShortcut.h"
#include "platform/ScreenCapture.h"
#include "recognition/TextRecognizer.h"
#include "platform/SystemTranslation.h"
#include "ui/common/ScreenRoom.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/SettingsView.h"
#include "ui/translation/ContentController.h"
#include "ui/translation/ContentView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace tolvi {

using Key = SettingsStore::Key;

namespace {

// Where applications get no global shortcuts, the desktop's own settings bind the command.
const QString selectionNotOffered = QStringLiteral("此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。");
const QString regionNotOffered = QStringLiteral("此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。");

// Maps the stored choice to a key: "none" gives no binding, "space" gives Space, and any other
// value, an unknown one included, falls back to T.
std::optional<GlobalShortcut::Key> selectionKey(const QString &choice)
{
    if (choice == QLatin1String("none"))
        return std::nullopt;
    return choice == QLatin1String("space") ? GlobalShortcut::Key::space : GlobalShortcut::Key::t;
}

// Same scheme for the region shortcut: "none" gives no binding, "o" gives O, and anything else
// gives R.
std::optional<GlobalShortcut::Key> regionKey(const QString &choice)
{
    if (choice == QLatin1String("none"))
        return std::nullopt;
    return choice == QLatin1String("o") ? GlobalShortcut::Key::o : GlobalShortcut::Key::r;
}

// Desktops keep Ctrl+Alt+T for the terminal: the other combination is the way out.
QString selectionKeyHeld(const QString &choice)
{
    // The message follows the choice that failed: a held "space" suggests T, and any other held
    // choice suggests Space.
    return choice == QLatin1String("space")
               ? QStringLiteral("桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。")
               : QStringLiteral("桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。");
}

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

    // The shortcuts are registered once the interface speaks its language.
    shortcut_ = std::make_unique<ShortcutRegistration>(platform_.shortcut, platform_.settings, Key::translationShortcut,
                                                       selectionKey, selectionNotOffered, selectionKeyHeld);
    // The region registration gets no message function for a binding the desktop already holds,
    // unlike the selection one.
    regionShortcut_ = std::make_unique<ShortcutRegistration>(platform_.regionShortcut, platform_.settings,
                                                             Key::regionShortcut, regionKey, regionNotOffered);
    // Errors and binding changes are re-emitted as WindowServices signals, so windows that watch
    // those signals follow both registrations; activations go straight to the panel actions.
    connect(shortcut_.get(), &ShortcutRegistration::errorChanged, this, &WindowServices::shortcutErrorChanged);
    connect(shortcut_.get(), &ShortcutRegistration::bindingChanged, this, &WindowServices::shortcutBindingChanged);
    connect(shortcut_.get(), &ShortcutRegistration::activated, this, &AppServices::showSelectionPanel);
    connect(regionShortcut_.get(), &ShortcutRegistration::errorChanged, this,
            &WindowServices::regionShortcutErrorChanged);
    connect(regionShortcut_.get(), &ShortcutRegistration::bindingChanged, this,
            &WindowServices::regionShortcutBindingChanged);
    connect(regionShortcut_.get(), &ShortcutRegistration::activated, this, &AppServices::translateScreenRegion);
    connect(&platform_.settings, &SettingsStore::changed, this,
            [this](SettingsStore::Key key) { onSettingChanged(int(key)); });

    // The first language check waits for the event loop, so it runs after the constructor has
    // returned and the caller has had the chance to connect to systemLanguageCodesChanged.
    QTimer::singleShot(0, this, &AppServices::refreshAppleLanguages);
}

// The Settings window and the panel go first, and then finishWindowTasks waits for the remaining
// controllers while the reader, runtime, updater and crash reporter members are still alive, since
// members are destroyed only after this body.
AppServices::~AppServices()
{
    delete settingsWindow_;
    panel_.reset();
    finishWindowTasks();
}

void AppServices::keepTrackOf(std::weak_ptr<QObject> controller)
{
    // Expired entries are pruned on each new registration, so the list holds at most the
    // controllers still alive plus the new one.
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
    // Events are processed in slices of at most 20 ms until no tracked controller is alive, and
    // the wait gives up after 2000 ms so shutdown stays bounded.
    while (running() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

ContentView *AppServices::makeContentView(bool compact, std::function<void()> onSelectionCaptured, QWidget *parent,
                                         std::optional<ScreenRegion> region)
{
    // Each view gets its own controller over the shared services; the list keeps only a weak
    // reference, so it never keeps a controller alive.
    auto controller = ContentController::create({platform_.settings, reader_, runtime_, platform_.systemTranslation,
                                                 platform_.network, platform_.desktop.clipboard(), *this, arguments_,
                                                 platform_.recognizer},
                                                compact, std::move(onSelectionCaptured), {}, std::move(region));
    keepTrackOf(controller);
    return new ContentView(std::move(controller), platform_.files, parent);
}

void AppServices::onSettingChanged(int key)
{
    // Only these two keys are handled here; every other key is ignored.
    switch (SettingsStore::Key(key)) {
    case Key::interfaceLanguage:
        applyInterfaceLanguage();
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
    shortcut_->apply(choice);
}

void AppServices::applyRegionShortcut(const QString &choice)
{
    regionShortcut_->apply(choice);
}

QString AppServices::shortcutBinding() const
{
    return shortcut_->binding();
}

// Answers false until setTrayItemShown has supplied a function, and afterwards whatever that
// function returns.
bool AppServices::hasTrayItem() const
{
    // Never Qt's own answer: asked before the tray item exists, Qt would fix it for the run.
    return trayItemShown_ && trayItemShown_();
}

void AppServices::showSelectionPanel()
{
    // The content is a compact view with no region, so it reads the current selection.
    presentPanel([this](std::function<void()> captured) { return makeContentView(true, std::move(captured)); });
}

void AppServices::presentPanel(CompactWindow::ContentFactory makeContent)
{
    // The panel is built on the first request and its constructor keeps that first call's factory;
    // every request then passes its own factory to present.
    if (!panel_)
        panel_ = std::make_unique<CompactWindow>(makeContent, platform_.settings, true,
                                                  &platform_.desktop.panelKeyboard());
    // The title and the stay-on-top flag are read from the settings again on each present.
    panel_->setWindowTitle(
        AppLocalization::text(QStringLiteral("选区翻译"), platform_.settings.string(Key::interfaceLanguage)));
    panel_->setAlwaysOnTop(platform_.settings.boolean(Key::selectionWindowAlwaysOnTop));
    panel_->present(std::move(makeContent));
}

void AppServices::translateScreenRegion()
{
    // choosingRegion_ stays true while a pick is under way, so a second shortcut press or bus call
    // during it starts nothing.
    if (!choosingRegion_)
        regionTask();
}

QCoro::Task<void> AppServices::regionTask()
{
    // The flag is set before the first await, and each exit path below clears it before returning
    // or showing the panel.
    choosingRegion_ = true;
    // The language data loads while the user chooses.
    try {
        // Preparation starts before the pick, and an Error here is swallowed so that the pick
        // still happens.
        platform_.recognizer.prepare(ContentController::recognitionData(platform_.settings, platform_.recognizer));
    } catch (const Error &) {
        // The panel will say what is missing.
    }
    ScreenRegion region;
    try {
        // There are three outcomes. No image or a CancelledError ends quietly. Any other Error
        // still shows the panel, with region.failure set instead of an image.
        const std::optional<QImage> image = co_await platform_.screen.selectRegion({});
        choosingRegion_ = false;
        if (!image)
            co_return; // the user cancelled
        region.image = *image;
    } catch (const CancelledError &) {
        choosingRegion_ = false;
        co_return;
    } catch (const Error &error) {
        choosingRegion_ = false;
        region.failure = error.description();
    }
    showRegion(std::move(region));
}

void AppServices::showRegion(ScreenRegion region)
{
    // The region is captured by value, so the factory carries its own copy of the image or the
    // failure text.
    presentPanel([this, region](std::function<void()> captured) {
        return makeContentView(true, std::move(captured), nullptr, region);
    });
}

void AppServices::setAlwaysOnTop(bool onTop)
{
    if (panel_)
        panel_->setAlwaysOnTop(onTop);
}

void AppServices::openSettings()
{
    // settingsWindow_ is a QPointer and the window deletes itself on close, so after a close it
    // reads null and the next call builds a new window with a new controller.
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
    // The returned title renames an open panel at once.
    const QString title = InterfaceLanguage::apply(preference, platform_.settings);
    // Menus, the tray's menu and Qt's standard dialogs follow the application's direction.
    QGuiApplication::setLayoutDirection(AppLocalization::isRightToLeft(preference) ? Qt::RightToLeft : Qt::LeftToRight);
    if (panel_)
        panel_->setWindowTitle(title);
}

void AppServices::refreshAppleLanguages()
{
    // Keeps the codes of the app's languages that the system engine also lists; if the engine
    // lists en, fr and a code the app lacks, the set becomes {en, fr}.
    const QStringList supported = platform_.systemTranslation.supportedLanguages();
    QSet<QString> codes;
    for (const TranslationLanguage &language : TranslationLanguages::all()) {
        if (supported.contains(language.code))
            codes.insert(language.code);
    }
    // The signal is emitted only when the set changes, so a repeated refresh with the same answer
    // emits nothing.
    if (codes == systemLanguageCodes_)
        return;
    systemLanguageCodes_ = codes;
    Q_EMIT systemLanguageCodesChanged();
}

} // namespace tolvi
