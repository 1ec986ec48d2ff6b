// The application services with a scripted shortcut, on the offscreen platform: the
// shortcut's messages, the panel's size, title and floating.
#include "app/AppServices.h"
#include "app/CompactWindow.h"
#include "app/MainWindow.h"
#include "app/TrayItem.h"
#include "core/SettingsStore.h"
#include "platform/ApertiumTranslation.h"
#include "platform/DesktopSession.h"
#include "platform/FileManager.h"
#include "platform/GlobalShortcut.h"
#include "platform/LoginItem.h"
#include "platform/ScreenCapture.h"
#include "recognition/TextRecognizer.h"
#include "core/NextEmission.h"

#include "localization/AppLocalization.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/SettingsView.h"
#include "ui/translation/ContentView.h"

#include "support/ScriptedCrashDiagnostics.h"
#include "support/TestEnvironment.h"
#include "support/TextImages.h"
#include "support/WidgetInspection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSlider>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Key = SettingsStore::Key;
using test::choose;

// Stands in for the platform's global shortcut: each answer comes from a public field the test
// sets, and each register or unregister call is appended to registrations as a short string, so a
// test can compare the exact order of calls, such as {"-", "space"}.
class ScriptedShortcut final : public GlobalShortcut {
public:
    // A nonzero status here means no shortcut can be listened for. With 1, the error names the
    // status, and later choices report that listening is unavailable without registering anything.
    int installHandler() override { return installStatus; }
    int registerKey(Key key) override
    {
        // Indexed by the key's integer value, so the order of these four names must follow the
        // order of the key's values, and only values 0 to 3 have a name.
        static const QStringList names{QStringLiteral("t"), QStringLiteral("space"), QStringLiteral("r"),
                                       QStringLiteral("o")};
        registrations.append(names[int(key)]);
        return registerStatus;
    }
    // "-" marks each unregistration, so a change of setting shows up as the pair "-" then the new
    // name: the old combination is released first.
    void unregisterKey() override { registrations.append(QStringLiteral("-")); }
    bool isOffered() const override { return offered; }
    QString boundTrigger() const override { return trigger; }
    // With the default heldStatus of -1, no registration status counts as held by another client
    // unless a test sets both fields to the same value, as 10 and 10 below.
    bool isHeldByAnother(int status) const override { return status == heldStatus; }

    // What a desktop that binds shortcuts itself answers later.
    void answer(bool isOffered, const QString &bound)
    {
        // The offered state is set and announced before the trigger, so a listener woken by
        // offeredChanged still reads the old trigger. Both signals are emitted even when a value
        // does not change.
        offered = isOffered;
        Q_EMIT offeredChanged();
        trigger = bound;
        Q_EMIT boundTriggerChanged();
    }

    int installStatus = 0;
    bool offered = true;
    QString trigger;
    int registerStatus = 0;
    // -1 keeps every status out of the "held by another" case until a test chooses one.
    int heldStatus = -1;
    QStringList registrations;
};

// A region of the screen as the test chooses it: a picture, the user's cancel or a
// failure, answered at once or once the test opens the gate.
class ScriptedScreen final : public QObject, public ScreenCapture {
    Q_OBJECT
public:
    // Counts the request, then optionally waits for the gate, then throws the scripted failure,
    // and otherwise returns the region. An empty region is the user's cancel. The cancellation
    // token is not looked at.
    QCoro::Task<std::optional<QImage>> selectRegion(CancellationToken) override
    {
        // Counted before the wait, so a test sees that a request arrived while the gate is still
        // closed.
        ++requests;
        if (held)
            co_await NextEmission(this, &ScriptedScreen::opened);
        // Checked after the gate and before the region, so a failure wins even when a picture is
        // also set.
        if (failure)
            throw ScreenCaptureError(*failure);
        co_return region;
    }
    void open()
    {
        // Cleared before the signal, so a request made after opening answers at once instead of
        // waiting for another emission.
        held = false;
        Q_EMIT opened();
    }

    std::optional<QImage> region;
    std::optional<ScreenCaptureError::Code> failure;
    bool held = false;
    int requests = 0;

Q_SIGNALS:
    void opened();
};

class NoFileManager final : public FileManager {
public:
    void openFolder(const QString &) override {}
    void reveal(const QString &) override {}
};

// Members are built in declaration order, so the temporary directory exists before the settings
// and autostart paths are taken from it. services is declared last, so it is destroyed first,
// before the objects that were handed to it.
class AppServicesTest : public testing::Test {
protected:
    // Writes the configuration file with a [General] group and the given lines, each of which must
    // end in a newline, then builds the services around the fixture's doubles. Calling it again
    // destroys the previous services. The returned reference lasts until then or until the test
    // ends.
    AppServices &make(const QByteArray &settingsLines = {})
    {
        test::writeFile(configuration.filePath(QStringLiteral("Tolvi.conf")), "[General]\n" + settingsLines);
        RuntimeSettingsConfiguration runtime;
        // Keeps the runtime data under the temporary directory as well.
        runtime.dataDirectory = configuration.filePath(QStringLiteral("data"));
        services = std::make_unique<AppServices>(
            AppServices::Platform{settings, &network, apertium, desktop, files, shortcut, login, crashDiagnostics,
                                  regionShortcut, screen, recognizer,
                                  test::keptIn(configuration.filePath(QStringLiteral("crash-reports.json")))},
            QStringList(), runtime);
        return *services;
    }

    QTemporaryDir configuration;
    SettingsStore settings{configuration.filePath(QStringLiteral("Tolvi.conf"))};
    QNetworkAccessManager network;
    ApertiumTranslationService apertium;
    DesktopSession desktop{QStringLiteral("Tolvi")};
    NoFileManager files;
    ScriptedShortcut shortcut;
    // A second, separate instance, so a test can tell the selection shortcut's registrations from
    // the region shortcut's.
    ScriptedShortcut regionShortcut;
    ScriptedScreen screen;
    TextRecognizer recognizer;
    XdgAutostartEntry login{QStringLiteral("tolvi"), configuration.filePath(QStringLiteral("autostart"))};
    test::ScriptedCrashDiagnostics crashDiagnostics;
    std::unique_ptr<AppServices> services;
};

TEST_F(AppServicesTest, RegistersTheStoredShortcutAndReportsItsProblems)
{
    // Starting up unregisters once and then registers the stored combination, giving {"-",
    // "space"}.
    AppServices &app = make("translationShortcut=space\n");
    EXPECT_EQ(shortcut.registrations, test::strings({"-", "space"}));
    EXPECT_EQ(app.shortcutError(), QString());

    // 10 does not equal heldStatus (-1), so the failure is reported with the generic message that
    // carries the status.
    shortcut.registerStatus = 10;
    settings.setString(Key::translationShortcut, QStringLiteral("t"));
    // mid(2) skips the two entries made at start.
    EXPECT_EQ(shortcut.registrations.mid(2), test::strings({"-", "t"})) << "the old one goes first";
    EXPECT_EQ(app.shortcutError(), QStringLiteral("快捷键可能被其他应用占用（10），请换一个。"));

    // "none" only unregisters, and a later unrecognised value falls back to registering "t".
    settings.setString(Key::translationShortcut, QStringLiteral("none"));
    EXPECT_EQ(shortcut.registrations.last(), QStringLiteral("-"));
    EXPECT_EQ(app.shortcutError(), QString()) << "turning it off clears the problem";
    settings.setString(Key::translationShortcut, QStringLiteral("anything else"));
    EXPECT_EQ(shortcut.registrations.last(), QStringLiteral("t"));
}

// A combination another client holds (on X11: BadAccess, usually the desktop's own
// shortcut) is named, and the other combination offered instead.
TEST_F(AppServicesTest, ACombinationTheDesktopHoldsSuggestsTheOther)
{
    // Both set to 10, so the failed registration counts as held by another client. The message
    // then names the combination and suggests the other one.
    shortcut.registerStatus = 10;
    shortcut.heldStatus = 10;
    AppServices &app = make("translationShortcut=t\n");
    EXPECT_EQ(app.shortcutError(),
              QStringLiteral("桌面（或其他应用）已在使用 Ctrl+Alt+T，许多桌面用它打开终端。请改用 Ctrl+Alt+Space。"));
    settings.setString(Key::translationShortcut, QStringLiteral("space"));
    EXPECT_EQ(app.shortcutError(), QStringLiteral("桌面（或其他应用）已在使用 Ctrl+Alt+Space。请改用 Ctrl+Alt+T。"));
    // The message has its own German rendering, rather than falling through untranslated.
    EXPECT_NE(AppLocalization::localizedMessage(app.shortcutError(), QStringLiteral("de")), app.shortcutError());
    shortcut.registerStatus = 0;
    settings.setString(Key::translationShortcut, QStringLiteral("t"));
    EXPECT_EQ(app.shortcutError(), QString()) << "the other choice is taken";
}

TEST_F(AppServicesTest, WithoutAHandlerNoShortcutCanBeRegistered)
{
    // Installing the handler fails with status 1, so nothing with "t" is registered; the filter
    // ignores the "-" entries.
    shortcut.installStatus = 1;
    AppServices &app = make("translationShortcut=t\n");
    EXPECT_EQ(app.shortcutError(), QStringLiteral("无法监听快捷键（1）。"));
    EXPECT_TRUE(shortcut.registrations.filter(QStringLiteral("t")).isEmpty());
    settings.setString(Key::translationShortcut, QStringLiteral("space"));
    EXPECT_EQ(app.shortcutError(), QStringLiteral("快捷键监听不可用。"));
    settings.setString(Key::translationShortcut, QStringLiteral("none"));
    EXPECT_EQ(app.shortcutError(), QString());
}

TEST_F(AppServicesTest, ADesktopThatBindsShortcutsItselfIsFollowed)
{
    const QString notOffered = QStringLiteral("此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。");
    AppServices &app = make("translationShortcut=t\n");
    // Counts binding changes on the interface type the services expose.
    QSignalSpy bindings(&app, &WindowServices::shortcutBindingChanged);
    shortcut.answer(true, QStringLiteral("Meta+T"));
    EXPECT_EQ(app.shortcutBinding(), QStringLiteral("Meta+T")) << "the desktop chose another trigger";
    // answer emits two signals, yet the binding changes exactly once.
    EXPECT_EQ(bindings.size(), 1);
    EXPECT_EQ(app.shortcutError(), QString());

    // A failure reported by the desktop after registration replaces the empty error.
    Q_EMIT shortcut.registrationFailed(1);
    EXPECT_EQ(app.shortcutError(), QStringLiteral("桌面未绑定快捷键。请重新选择快捷键，或在桌面的键盘设置中设置。"));

    shortcut.answer(false, QString());
    EXPECT_EQ(app.shortcutError(), notOffered) << "how to bind it in the desktop's settings instead";
    // Once the desktop offers no shortcuts, that message stays whatever registration returns and
    // whichever combination is chosen, until the shortcut is turned off.
    shortcut.registerStatus = 3;
    settings.setString(Key::translationShortcut, QStringLiteral("space"));
    EXPECT_EQ(app.shortcutError(), notOffered);
    settings.setString(Key::translationShortcut, QStringLiteral("none"));
    EXPECT_EQ(app.shortcutError(), QString()) << "no shortcut wanted, no problem";
    EXPECT_EQ(app.shortcutBinding(), QString());
}

TEST_F(AppServicesTest, TheRegionShortcutIsAShortcutOfItsOwn)
{
    const QString notOffered = QStringLiteral("此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译屏幕区域”操作或命令 tolvi --translate-region 设置快捷键。");
    AppServices &app = make("translationShortcut=t\nregionShortcut=o\n");
    EXPECT_EQ(regionShortcut.registrations, test::strings({"-", "o"}));
    EXPECT_EQ(shortcut.registrations, test::strings({"-", "t"})) << "the selection's is left as it is";
    settings.setString(Key::regionShortcut, QStringLiteral("r"));
    EXPECT_EQ(regionShortcut.registrations.mid(2), test::strings({"-", "r"}));
    // Still only the two entries from start: changing the region shortcut leaves the selection
    // shortcut alone.
    EXPECT_EQ(shortcut.registrations.size(), 2);

    regionShortcut.answer(false, QString());
    EXPECT_EQ(app.regionShortcutError(), notOffered) << "it names its own command";
    EXPECT_EQ(app.shortcutError(), QString());
    settings.setString(Key::regionShortcut, QStringLiteral("none"));
    EXPECT_EQ(app.regionShortcutError(), QString());

    // The region double holds no picture, so the request ends as a cancel and no panel is made.
    Q_EMIT regionShortcut.activated(QString());
    EXPECT_TRUE(test::waitUntil([&] { return screen.requests == 1; })) << "pressing it lets the user choose a region";
    EXPECT_EQ(app.panel(), nullptr) << "and nothing more, as the user cancelled";
}

TEST_F(AppServicesTest, TheRegionsTextIsTranslatedInThePanel)
{
    AppServices &app = make("translationSource=en\ntranslationTarget=es\n");
    // Renders the sentence as an image so the recognizer has real text to read from the "screen".
    screen.region = test::TextImages::render({QStringLiteral("region"), QStringLiteral("Good morning, my friend."),
                                             QStringLiteral("en"), QStringLiteral("DejaVu Sans"), 24, 1.0});
    // Holding the gate keeps the first request pending, so the second call finds one already
    // running and makes no request of its own.
    screen.held = true;
    app.translateScreenRegion();
    app.translateScreenRegion();
    EXPECT_EQ(screen.requests, 1) << "one region at a time";
    EXPECT_EQ(app.panel(), nullptr) << "the panel waits for the region";
    screen.open();
    ASSERT_TRUE(test::waitUntil([&] { return app.panel() && app.panel()->content(); }));
    ContentController &window = app.panel()->content()->controller();
    EXPECT_TRUE(window.readsScreen());
    // Recognition plus translation gets up to 30 seconds. On failure the output and status are
    // printed together.
    ASSERT_TRUE(test::waitUntil([&] { return window.output() == QStringLiteral("Buenos días, mi amigo."); }, 30s))
        << window.output().toStdString() << " / " << window.status().toStdString();
    EXPECT_EQ(window.text(), QStringLiteral("Good morning, my friend."));
    ASSERT_TRUE(window.recognition().has_value());
    EXPECT_EQ(window.recognition()->origin, ImageOrigin::screen);
    EXPECT_EQ(window.recognition()->languages, QStringList{QStringLiteral("en")});
    EXPECT_EQ(test::named<QLabel>(*app.panel()->content(), QStringLiteral("屏幕区域 · 识别语言：英语"))->isVisible(), true)
        << "the panel says where the text came from";

    // A refusal opens the panel with the reason; the user's cancel opens nothing.
    screen.failure = ScreenCaptureError::Code::refused;
    app.translateScreenRegion();
    ASSERT_TRUE(test::waitUntil([&] { return app.panel()->content()->controller().status() == ScreenCaptureError(ScreenCaptureError::Code::refused).description(); }));
    EXPECT_TRUE(app.panel()->content()->controller().text().isEmpty());
}

// The action of a menu's item, by their titles; null when there is none.
QAction *itemOf(const QList<QAction *> &menus, const QString &menu, const QString &item)
{
    // Returns the first item with that text under the first top-level entry that has the title and
    // a submenu. Entries without a submenu are skipped.
    for (QAction *entry : menus) {
        if (entry->text() != menu || !entry->menu())
            continue;
        for (QAction *action : entry->menu()->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

TEST_F(AppServicesTest, TheMenuAndTheTrayOfferARegionOfTheScreen)
{
    AppServices &app = make("regionShortcut=o\n");
    MainWindow window(app, [] { return true; });
    QAction *region = itemOf(window.menuBar()->actions(), QStringLiteral("翻译"), QStringLiteral("翻译屏幕区域…"));
    ASSERT_TRUE(region);
    // regionShortcut=o appears as Ctrl+Alt+O on the menu item.
    EXPECT_EQ(region->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+O"))) << "the same combination as the shortcut";
    settings.setString(Key::regionShortcut, QStringLiteral("none"));
    // With no shortcut the item loses its key but still works when triggered.
    EXPECT_TRUE(region->shortcut().isEmpty());
    region->trigger();
    EXPECT_TRUE(test::waitUntil([&] { return screen.requests == 1; }));

    TrayItem tray(app, [] {});
    QAction *fromTray = nullptr;
    // The tray's menu has no parent, so it is found among the top-level widgets. Once a menu with
    // the item is found, later menus are skipped.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && !fromTray) {
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("翻译屏幕区域…"))
                    fromTray = action;
            }
        }
    }
    ASSERT_TRUE(fromTray) << "the tray's menu offers it too";
    fromTray->trigger();
    EXPECT_TRUE(test::waitUntil([&] { return screen.requests == 2; }));
}

TEST_F(AppServicesTest, ThePanelIsMadeOnceTitledAndFloatsAsTheSettingSays)
{
    AppServices &app = make();
    // The panel does not exist until the shortcut is first pressed.
    EXPECT_EQ(app.panel(), nullptr) << "made on the first press";
    Q_EMIT shortcut.activated(QString());
    ASSERT_TRUE(test::waitUntil([&] { return app.panel() != nullptr; }));
    CompactWindow *panel = app.panel();
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("选区翻译"));
    EXPECT_FALSE(panel->windowFlags() & Qt::WindowStaysOnTopHint);
    // A guarded pointer, to tell whether the first content view is deleted when the panel is shown
    // again.
    const QPointer<ContentView> first = panel->content();

    settings.setBoolean(Key::selectionWindowAlwaysOnTop, true);
    // The setting reaches the native window's flags at once, without reopening the panel.
    EXPECT_TRUE(panel->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    settings.setBoolean(Key::selectionWindowAlwaysOnTop, false);
    EXPECT_FALSE(panel->windowHandle()->flags() & Qt::WindowStaysOnTopHint);

    settings.setString(Key::interfaceLanguage, QStringLiteral("en"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Selection Translation"));

    app.showSelectionPanel();
    EXPECT_EQ(app.panel(), panel) << "kept";
    // The panel object is reused, but its content view is replaced, and the old one deleted, on
    // each showing.
    EXPECT_TRUE(first.isNull()) << "a fresh translation window each time";
    EXPECT_NE(panel->content(), nullptr);
}

TEST_F(AppServicesTest, OneSettingsWindowWhoseChoicesReachEveryOpenWindowAtOnce)
{
    AppServices &app = make();
    // The caller owns the returned view, so it is held in a unique_ptr.
    const std::unique_ptr<ContentView> main(app.makeContentView(false));
    main->show();
    Q_EMIT shortcut.activated(QString());
    ASSERT_TRUE(test::waitUntil([&] { return app.panel() != nullptr; }));
    CompactWindow *panel = app.panel();

    app.openSettings();
    const QPointer<SettingsView> settingsWindow = app.settingsWindow();
    ASSERT_TRUE(settingsWindow);
    app.openSettings();
    EXPECT_EQ(app.settingsWindow(), settingsWindow) << "one Settings window";
    EXPECT_TRUE(settingsWindow->isVisible());
    SettingsView &form = *settingsWindow;

    choose(test::named<QComboBox>(form, QStringLiteral("默认引擎")), QStringLiteral("hymt"));
    EXPECT_EQ(test::named<QComboBox>(*main, QStringLiteral("翻译引擎"))->currentData().toString(), QStringLiteral("hymt"));
    choose(test::named<QComboBox>(form, QStringLiteral("目标语言")), QStringLiteral("ja"));
    EXPECT_EQ(test::named<QComboBox>(*main, QStringLiteral("译为"))->currentData().toString(), QStringLiteral("ja"));
    choose(test::named<QComboBox>(form, QStringLiteral("主题")), QStringLiteral("dark"));
    // A lightness under 100 (of 255) means the dark palette reached both the main window and the
    // panel.
    EXPECT_LT(main->palette().color(QPalette::Window).lightness(), 100);
    EXPECT_LT(panel->content()->palette().color(QPalette::Window).lightness(), 100);
    test::named<QSlider>(form, QStringLiteral("原文与译文字号"))->setValue(20);
    EXPECT_EQ(test::named<QPlainTextEdit>(*main, QStringLiteral("输入"))->font().pointSizeF(), 20);
    test::named<QCheckBox>(form, QStringLiteral("翻译窗口保持置顶"))->click();
    EXPECT_TRUE(panel->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    choose(test::named<QComboBox>(form, QStringLiteral("选区翻译快捷键")), QStringLiteral("space"));
    EXPECT_EQ(shortcut.registrations.last(), QStringLiteral("space"));

    choose(test::named<QComboBox>(form, QStringLiteral("界面语言")), QStringLiteral("en"));
    // Choosing a language stores it as a one-element list, while "system" removes the key
    // altogether.
    EXPECT_EQ(settings.stringList(Key::appleLanguages), QStringList{QStringLiteral("en")});
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Selection Translation"));
    // English labels are looked up through the same localization table the windows use, so the
    // test does not depend on the exact English wording.
    const QString engineLabel = AppLocalization::text(QStringLiteral("翻译引擎"), QStringLiteral("en"));
    EXPECT_TRUE(test::named<QComboBox>(*main, engineLabel)) << "the main window speaks English";
    EXPECT_TRUE(test::named<QComboBox>(*panel->content(), engineLabel)) << "so does the panel";
    EXPECT_EQ(form.windowTitle(), AppLocalization::text(QStringLiteral("设置"), QStringLiteral("en")));

    choose(test::named<QComboBox>(form, AppLocalization::text(QStringLiteral("界面语言"), QStringLiteral("en"))),
           QStringLiteral("system"));
    EXPECT_FALSE(settings.contains(Key::appleLanguages)) << "the system decides again";

    form.close();
    // Closing schedules deletion, and delivering the posted deferred deletes lets the guarded
    // pointer become null within the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settingsWindow.isNull()) << "closing ends the window";
    app.openSettings();
    EXPECT_NE(app.settingsWindow(), nullptr) << "and opening makes it again";
}

// The texts a person reads in a window: labels, buttons, group titles and the window's
// title, not the pickers' entries (languages keep their own names there).
QStringList visibleTexts(QWidget &window)
{
    // Labels and buttons count only when visible within this window. Group titles are taken
    // whether shown or not. Combo box entries are left out.
    QStringList texts{window.windowTitle()};
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&window))
            texts.append(label->text());
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&window))
            texts.append(button->text());
    }
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        texts.append(group->title());
    return texts;
}

// Texts that do not fit the room their label or button was given.
QStringList clippedTexts(QWidget &window)
{
    QStringList clipped;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // Hidden, empty and picture labels are skipped. A wrapped label fits when its height
        // covers the height its text needs at its current width, e.g. three lines of 18 pixels
        // needs 54 but gets 36, so it is clipped. An unwrapped label fits when its width reaches
        // its minimum size hint.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                            : label->width() >= label->minimumSizeHint().width();
        if (!fits)
            clipped.append(label->text());
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // A button is clipped when it is narrower than its size hint.
        if (button->isVisibleTo(&window) && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            clipped.append(button->text());
    }
    return clipped;
}

TEST_F(AppServicesTest, EveryInterfaceLanguageRendersTheWindowsInItAndInItsDirection)
{
    AppServices &app = make();
    const std::unique_ptr<ContentView> main(app.makeContentView(false));
    // The same size as the panel's default, so the windows are measured at the size a user first
    // sees.
    main->resize(940, 720);
    main->show();
    app.openSettings();
    SettingsView &form = *app.settingsWindow();
    // Matches any Han character, i.e. text still in the source language.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"), QStringLiteral("ur")};
    for (const QString &language : AppLocalization::supportedInterfaceLanguages()) {
        SCOPED_TRACE(language.toStdString());
        settings.setString(Key::interfaceLanguage, language);
        EXPECT_EQ(settings.stringList(Key::appleLanguages), QStringList{language});
        EXPECT_TRUE(test::named<QComboBox>(form, AppLocalization::text(QStringLiteral("默认引擎"), language)));
        EXPECT_EQ(form.locale(), AppLocalization::locale(language));
        // Only these four languages are written right to left; every other one must give
        // left-to-right on the application, the form and the main window.
        const Qt::LayoutDirection direction = rightToLeft.contains(language) ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction) << "menus and standard dialogs";
        EXPECT_EQ(form.layoutDirection(), direction);
        EXPECT_EQ(main->layoutDirection(), direction);
        // Several rounds, so layout and polish requests posted while handling earlier events are
        // also handled before sizes are measured.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        for (QWidget *window : {static_cast<QWidget *>(&form), static_cast<QWidget *>(main.get())}) {
            for (const QString &text : clippedTexts(*window))
                ADD_FAILURE() << "cut off: " << text.toStdString();
        }
        EXPECT_FALSE(form.horizontalScrollBar()->isVisible()) << "the Settings form fits its window's width";
        // Chinese and Japanese are written with Han characters, so only the clipping and scroll
        // bar checks apply to them.
        if (language.startsWith(QLatin1String("zh")) || language == QLatin1String("ja"))
            continue;
        for (QWidget *window : {static_cast<QWidget *>(&form), static_cast<QWidget *>(main.get())}) {
            for (const QString &text : visibleTexts(*window))
                EXPECT_FALSE(han.match(text).hasMatch()) << "left in Chinese: " << text.toStdString();
        }
    }
}

TEST(CompactWindowSize, FollowsTheScreensAvailableArea)
{
    // Without a screen the default 940 by 720 is returned. With one, each side is the smaller of
    // the default and the available size minus 60: an area of 1280 by 700 gives 940 by 640.
    EXPECT_EQ(CompactWindow::panelSize(nullptr), QSize(940, 720));
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_EQ(CompactWindow::panelSize(QGuiApplication::primaryScreen()),
              QSize(std::min(area.width() - 60, 940), std::min(area.height() - 60, 720)));
}

} // namespace
} // namespace tolvi

#include "AppServicesTest.moc"
