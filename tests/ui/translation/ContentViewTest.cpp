// The translation window's widgets on the offscreen platform: what each form shows, what
// is enabled when, and that clicks reach the controller. With TOLVI_SCREENSHOTS set to a
// folder, the forms are also saved there as pictures to look at.
#include "ContentFixture.h"

#include "core/EngineIdentifiers.h"
#include "localization/AppLocalization.h"
#include "ui/translation/ContentView.h"

#include "support/WidgetInspection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Key = SettingsStore::Key;
using test::entries;
using test::named;
using test::waitUntil;

// Shows one ContentView at a time in view, in either the full or the compact form, built over a
// controller from make().
class ContentViewTest : public test::ContentFixture {
protected:
    // The full form is shown at 1000×760 and the compact form at 940×720. Assigning view destroys
    // any earlier view first.
    ContentView &show(bool compact)
    {
        view = std::make_unique<ContentView>(make(compact), files);
        view->resize(compact ? QSize(940, 720) : QSize(1000, 760));
        view->show();
        return *view;
    }

    // The view goes first; then the base TearDown closes every controller and stops the runtime.
    void TearDown() override
    {
        view.reset();
        ContentFixture::TearDown();
    }

    // Saves the shown view as a picture under the given name.
    void picture(const QString &name) const { test::savePicture(*view, name); }

    test::RecordingFileManager files;
    std::unique_ptr<ContentView> view;
};

TEST_F(ContentViewTest, EachFormHasItsControlsNamedByTheirText)
{
    // Each form lists the widget names it must show and the names it must lack. The selection
    // controls appear only in the compact form, and the free input and the export only in the full
    // form.
    const struct {
        bool compact;
        QStringList present;
        QStringList absent;
    } forms[] = {
        {false, test::strings({"翻译选区", "设置", "翻译", "导出 JSON", "润色（实验性）", "翻译引擎", "原文", "译为", "交换语言", "输入", "译文"}),
         test::strings({"重新读取选区", "复制译文", "选中的原文"})},
        {true, test::strings({"设置", "重新读取选区", "翻译", "复制译文", "润色（实验性）", "翻译引擎", "原文", "译为", "选中的原文", "译文"}),
         test::strings({"翻译选区", "导出 JSON", "输入"})},
    };
    // Each pass builds its form, checks it, saves a picture, and resets view so the next pass
    // starts with no view.
    for (const auto &form : forms) {
        const ContentView &window = show(form.compact);
        for (const QString &name : form.present)
            EXPECT_TRUE(named<QWidget>(window, name)) << form.compact << " " << name.toStdString();
        for (const QString &name : form.absent)
            EXPECT_FALSE(named<QWidget>(window, name)) << form.compact << " " << name.toStdString();
        picture(form.compact ? QStringLiteral("compact-light") : QStringLiteral("full-light"));
        view.reset();
    }
}

TEST_F(ContentViewTest, ControlsAreEnabledOnlyWhenTheyCanAct)
{
    ContentView &window = show(false);
    auto *translate = named<QAbstractButton>(window, QStringLiteral("翻译"));
    auto *exportButton = named<QAbstractButton>(window, QStringLiteral("导出 JSON"));
    auto *input = named<QPlainTextEdit>(window, QStringLiteral("输入"));
    ASSERT_TRUE(translate && exportButton && input);
    EXPECT_TRUE(translate->isEnabled());
    EXPECT_FALSE(exportButton->isEnabled()) << "no report yet";
    // Text that is only whitespace disables translate. Typing into the input updates the
    // controller's text straight away.
    input->setPlainText(QStringLiteral("  \n"));
    EXPECT_FALSE(translate->isEnabled()) << "nothing to translate";
    input->setPlainText(QStringLiteral("Good morning"));
    EXPECT_EQ(window.controller().text(), QStringLiteral("Good morning"));

    // With the source on auto, the swap is disabled because auto cannot become a target. The
    // source is set back before translating.
    settings.setString(Key::translationSource, QStringLiteral("auto"));
    EXPECT_FALSE(named<QWidget>(window, QStringLiteral("交换语言"))->isEnabled()) << "auto cannot be a target";
    settings.setString(Key::translationSource, QStringLiteral("en"));

    // While the translation runs, translate, the engine picker and the input are disabled and a
    // waiting label shows.
    translate->click();
    EXPECT_TRUE(window.controller().isRunning());
    EXPECT_FALSE(translate->isEnabled());
    EXPECT_FALSE(named<QComboBox>(window, QStringLiteral("翻译引擎"))->isEnabled());
    EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(named<QLabel>(window, QStringLiteral("等待译文"))->isVisible());
    picture(QStringLiteral("full-busy"));
    ASSERT_TRUE(waitIdle(window.controller()));
    // Once idle, the output holds Apertium's translation, and export is enabled because a report
    // now exists.
    EXPECT_EQ(named<QPlainTextEdit>(window, QStringLiteral("译文"))->toPlainText(), QStringLiteral("Buenos días"));
    EXPECT_TRUE(exportButton->isEnabled());
    // The status counts the measurements, one here, and points to the export.
    EXPECT_TRUE(named<QLabel>(window, QStringLiteral("完成 1 条测量。导出 JSON 可查看每条原文和译文。")));
    picture(QStringLiteral("full-result"));
}

TEST_F(ContentViewTest, TheCompactFormCopiesTheResultAndShowsItsMeasurement)
{
    // The compact form reads the scripted selection, the editor's "Good morning", without any
    // click, and then translates it. The wait is on hasReport.
    ContentView &window = show(true);
    auto *copy = named<QAbstractButton>(window, QStringLiteral("复制译文"));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isEnabled()) << "nothing to copy";
    ASSERT_TRUE(waitUntil([&] { return window.controller().hasReport(); })) << "the panel read and translated";
    EXPECT_EQ(named<QPlainTextEdit>(window, QStringLiteral("选中的原文"))->toPlainText(), QStringLiteral("Good morning"));
    // The source line names the frontmost application and says that the text came from the system
    // selection.
    EXPECT_TRUE(named<QLabel>(window, QStringLiteral("Kate · 系统选区")));
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    // The measurement line is found by its engine prefix, because the figures after it vary
    // between runs.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->isVisible() && label->text().startsWith(QStringLiteral("Apertium · "));
    })) << "the measurement line";
    // Copy writes the output to the desktop's clipboard, which the desktop records in
    // clipboardText.
    copy->click();
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("Buenos días"));
    picture(QStringLiteral("compact-result"));
}

TEST_F(ContentViewTest, APickerShowsAChoiceItDoesNotOffer)
{
    // The system engine offers no zh-Hans target. The picker lists English and Spanish plus an
    // extra entry for an unavailable language, and selects that entry, so the saved setting is
    // shown without being changed.
    settings.setString(Key::translationTarget, QStringLiteral("zh-Hans"));
    const ContentView &window = show(false);
    const auto *target = named<QComboBox>(window, QStringLiteral("译为"));
    ASSERT_TRUE(target);
    EXPECT_EQ(entries(*target), test::strings({"英语", "西班牙语", "当前语言不可用"}));
    EXPECT_EQ(target->currentText(), QStringLiteral("当前语言不可用"));
    const auto *source = named<QComboBox>(window, QStringLiteral("原文"));
    EXPECT_EQ(entries(*source), test::strings({"自动识别", "英语", "西班牙语"}));

    // Switching to the local model offers all 33 languages, and the saved target is now an
    // ordinary entry.
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    EXPECT_EQ(target->count(), 33) << "the local model offers every language";
    EXPECT_EQ(target->currentText(), QStringLiteral("简体中文"));
}

TEST_F(ContentViewTest, ItsThemeShowsInsideALightWindow)
{
    // The main window and the panel hold the view and keep the system's palette.
    QWidget host;
    // The host has a white palette. When the theme is dark, the view inside it must paint its own
    // dark background and not inherit the host's.
    host.setPalette(QPalette(Qt::white));
    auto *layout = new QVBoxLayout(&host);
    auto *inside = new ContentView(make(false), files, &host);
    layout->addWidget(inside);
    host.resize(1000, 760);
    host.show();
    settings.setString(Key::translationTheme, QStringLiteral("dark"));
    // Events are processed so the theme change repaints before the grab. The sample point lies 4
    // px inside the view's top-left corner.
    QApplication::processEvents();
    const QImage picture = host.grab().toImage();
    const QPoint margin = inside->geometry().topLeft() + QPoint(4, 4);
    EXPECT_LT(QColor(picture.pixel(margin)).lightness(), 80) << "the view's own dark background";
}

TEST_F(ContentViewTest, FollowsTheThemeTheFontAndTheInterfaceLanguage)
{
    ContentView &window = show(true);
    settings.setString(Key::translationTheme, QStringLiteral("dark"));
    // A theme change reaches the palette at once, with no event processing.
    EXPECT_LT(window.palette().color(QPalette::Window).lightness(), 80);
    picture(QStringLiteral("compact-dark"));
    settings.setString(Key::translationTheme, QStringLiteral("light"));
    EXPECT_GT(window.palette().color(QPalette::Window).lightness(), 200);

    // The font size setting is applied in points to the text panes.
    settings.setNumber(Key::translationFontSize, 20);
    EXPECT_EQ(named<QPlainTextEdit>(window, QStringLiteral("选中的原文"))->font().pointSizeF(), 20);

    settings.setString(Key::interfaceLanguage, QStringLiteral("ar"));
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    picture(QStringLiteral("compact-arabic"));
    // Languages whose texts run long or tall.
    for (const char *language : {"de", "ta", "my"}) {
        settings.setString(Key::interfaceLanguage, QString::fromLatin1(language));
        picture(QStringLiteral("compact-") + QString::fromLatin1(language));
    }
    settings.setString(Key::interfaceLanguage, QStringLiteral("en"));
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    // Back in English, every text is rendered again, so the translate button is found by its
    // English name.
    EXPECT_TRUE(named<QWidget>(window, QStringLiteral("Translate"))) << "the texts are rendered anew";
    picture(QStringLiteral("compact-english"));
}

TEST_F(ContentViewTest, ThePermissionNoticeReplacesTheSettingsUntilItIsGranted)
{
    // With access withdrawn, the panel shows the notice and hides the engine picker. Once trust
    // returns they swap back, and the waits allow for the controller noticing the change later.
    desktop.trusted = false;
    const ContentView &window = show(true);
    ASSERT_TRUE(waitUntil([&] { return window.controller().needsPermission(); }));
    EXPECT_TRUE(named<QWidget>(window, QStringLiteral("打开辅助功能设置"))->isVisible());
    EXPECT_FALSE(named<QComboBox>(window, QStringLiteral("翻译引擎"))->isVisible());
    picture(QStringLiteral("compact-permission"));
    desktop.trusted = true;
    ASSERT_TRUE(waitUntil([&] { return !window.controller().needsPermission(); }));
    EXPECT_FALSE(named<QWidget>(window, QStringLiteral("打开辅助功能设置"))->isVisible());
    EXPECT_TRUE(named<QComboBox>(window, QStringLiteral("翻译引擎"))->isVisible());
}

TEST_F(ContentViewTest, TheQ4DownloadAppearsWhileItsModelIsMissing)
{
    ContentView &window = show(false);
    // The download button stays hidden for the default engine. It shows once the Q4 engine is
    // chosen while its model is missing, and hides again after the model is installed and
    // refreshModels runs.
    EXPECT_FALSE(named<QWidget>(window, QStringLiteral("下载模型（1.13 GB）"))->isVisible());
    settings.setString(Key::translationEngine, EngineIdentifier::hymtQ4);
    EXPECT_TRUE(named<QWidget>(window, QStringLiteral("下载模型（1.13 GB）"))->isVisible());
    picture(QStringLiteral("full-q4-download"));
    packaged.installQ4Model(dataDirectory());
    runtimeSettings().refreshModels();
    EXPECT_FALSE(named<QWidget>(window, QStringLiteral("下载模型（1.13 GB）"))->isVisible());
}

// Without a packaged light model, 润色 runs on the Q4 model; with no model that can run
// it is disabled and says why, to the eye and to a screen reader.
TEST_F(ContentViewTest, RephrasingIsDisabledWithItsReasonWhenNoModelCanRun)
{
    // With neither the light model nor the Q4 model available, rephrasing is disabled in both
    // forms. Its reason appears as the tooltip, as the accessible description and as a visible
    // label.
    useRuntimeWithoutLightModel(false);
    const QString reason = QStringLiteral("润色需要可运行的本地模型：请先下载或导入 Hy-MT2 Q4 模型。");
    for (const bool compact : {false, true}) {
        ContentView &window = show(compact);
        window.controller().setText(QStringLiteral("Good morning"));
        auto *rephrase = named<QAbstractButton>(window, QStringLiteral("润色（实验性）"));
        ASSERT_TRUE(rephrase);
        EXPECT_FALSE(rephrase->isEnabled());
        EXPECT_EQ(rephrase->toolTip(), reason);
        EXPECT_EQ(rephrase->accessibleDescription(), reason);
        EXPECT_TRUE(named<QLabel>(window, reason)->isVisible());
        picture(compact ? QStringLiteral("compact-rephrase-unavailable") : QStringLiteral("full-rephrase-unavailable"));
        view.reset();
    }

    // In the interface language, and enabled once the Q4 model is there.
    settings.setString(Key::interfaceLanguage, QStringLiteral("de"));
    // Under a German interface the button and its reason are localised, so the button is found by
    // the name AppLocalization gives it.
    ContentView &window = show(false);
    window.controller().setText(QStringLiteral("Good morning"));
    auto *rephrase = named<QAbstractButton>(window, AppLocalization::text(QStringLiteral("润色（实验性）"), QStringLiteral("de")));
    ASSERT_TRUE(rephrase);
    EXPECT_EQ(rephrase->toolTip(), AppLocalization::text(reason, QStringLiteral("de")));
    EXPECT_NE(rephrase->toolTip(), reason);
    // After useRuntimeWithoutLightModel, withoutLight is the package in use, so the model is
    // installed through it and then the models are refreshed.
    withoutLight->installQ4Model(dataDirectory());
    runtimeSettings().refreshModels();
    EXPECT_TRUE(rephrase->isEnabled());
    EXPECT_EQ(rephrase->toolTip(), QString());
    EXPECT_EQ(rephrase->accessibleDescription(), QString());
}

// Each way out shows in the window and in the panel where the languages are chosen.
TEST_F(ContentViewTest, APairTheSystemEngineLacksShowsItsWayOut)
{
    services.setCodes({QStringLiteral("en"), QStringLiteral("es")});
    settings.setString(Key::translationTarget, QStringLiteral("zh-Hans"));
    // There are two texts for a language pair the system engine lacks. One offers to download the
    // Q4 model while it is missing; the other offers to switch engines once the model is there.
    const QString download = QStringLiteral("系统离线翻译不支持所选的语言。下载 Hy-MT2 Q4 模型后，可用本地模型翻译：");
    const QString useLocal = QStringLiteral("系统离线翻译不支持所选的语言。本地模型 Hy-MT2 Q4 可以翻译：");
    for (const bool compact : {false, true}) {
        ContentView &window = show(compact);
        // Even with no text to translate, the way out shows as soon as the language pair is
        // chosen.
        window.controller().setText(QString());
        const QString form = compact ? QStringLiteral("compact") : QStringLiteral("full");
        EXPECT_TRUE(named<QLabel>(window, download)->isVisible());
        EXPECT_TRUE(named<QWidget>(window, QStringLiteral("下载模型（1.13 GB）"))->isVisible());
        EXPECT_FALSE(named<QWidget>(window, QStringLiteral("改用本地模型翻译"))->isVisible());
        picture(form + QStringLiteral("-way-out-download"));
        settings.setString(Key::translationTheme, QStringLiteral("dark"));
        picture(form + QStringLiteral("-way-out-download-dark"));
        settings.setString(Key::translationTheme, QStringLiteral("light"));
        view.reset();
    }

    // Once the Q4 model is installed, the reason switches to the local-model text, the download
    // button hides and the switch button shows.
    packaged.installQ4Model(dataDirectory());
    runtimeSettings().refreshModels();
    ContentView &window = show(false);
    window.controller().setText(QString());
    QLabel *reason = named<QLabel>(window, useLocal);
    ASSERT_TRUE(reason);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_FALSE(named<QWidget>(window, QStringLiteral("下载模型（1.13 GB）"))->isVisible());
    auto *switchEngine = named<QAbstractButton>(window, QStringLiteral("改用本地模型翻译"));
    ASSERT_TRUE(switchEngine);
    EXPECT_TRUE(switchEngine->isVisible());
    picture(QStringLiteral("full-way-out-local"));
    settings.setString(Key::interfaceLanguage, QStringLiteral("ar"));
    picture(QStringLiteral("full-way-out-local-arabic"));
    settings.setString(Key::interfaceLanguage, QStringLiteral("zh-Hans"));
    // Clicking the switch sets the engine to the Q4 model and hides both the reason and the
    // button.
    switchEngine->click();
    EXPECT_EQ(settings.string(Key::translationEngine), EngineIdentifier::hymtQ4);
    EXPECT_FALSE(reason->isVisible());
    EXPECT_FALSE(switchEngine->isVisible());
    // The window is idle before its view goes and the runtime is replaced below.
    ASSERT_TRUE(waitIdle(window.controller()));
    view.reset();

    // Without a server for the model: the languages the system engine has.
    QFile::remove(QDir(runtimeSettings().modelsFolder()).filePath(packaged.q4().filename));
    RuntimeSettingsConfiguration configuration =
        test::runtimeSettingsFor(packaged, dataDirectory(), port, QUrl(QStringLiteral("http://127.0.0.1:1/q4")));
    configuration.resources = data.filePath(QStringLiteral("no-packaged-runtime"));
    configuration.distributionServer = data.filePath(QStringLiteral("no-llama-server"));
    ASSERT_TRUE(test::closeAll(controllers));
    test::await(runtime->native().stop());
    runtime = std::make_unique<RuntimeSettings>(&network, configuration);
    // On the system engine with no runnable model, the window asks for a supported pair and lists
    // the engine's languages as one phrase in the interface language.
    settings.setString(Key::translationEngine, EngineIdentifier::system);
    ContentView &bare = show(false);
    EXPECT_TRUE(named<QLabel>(bare, QStringLiteral("系统离线翻译不支持所选的语言。请选择它支持的语言："))->isVisible());
    QLabel *languages = named<QLabel>(bare, QStringLiteral("英语和西班牙语"));
    ASSERT_TRUE(languages) << "the system engine's languages, as a list of the interface language";
    EXPECT_TRUE(languages->isVisible());
    EXPECT_FALSE(named<QWidget>(bare, QStringLiteral("下载模型（1.13 GB）"))->isVisible());
    picture(QStringLiteral("full-way-out-languages"));
}

TEST_F(ContentViewTest, TheEmptyPanelSaysHowASelectionComesToIt)
{
    const ContentView &window = show(true);
    const auto *pane = named<QPlainTextEdit>(window, QStringLiteral("选中的原文"));
    ASSERT_TRUE(pane);
    // The checks begin only after the panel's first read has ended.
    ASSERT_TRUE(waitUntil([&] { return !controllers.last()->isRunning(); }));
    // Each case sets whether there is a tray item, the desktop's binding, any shortcut error and
    // the shortcut setting, and then waits for the matching hint.
    const struct {
        const char *shortcut;
        const char *problem;
        const char *binding;
        bool trayItem;
        const char *hint;
    } cases[] = {
        {"t", "", "", true, "请在原应用选中文字，再按 Ctrl+Alt+T。"},
        {"space", "", "", false, "请在原应用选中文字，再按 Ctrl+Alt+Space。"},
        // In the desktop's own words where its portal bound the shortcut.
        {"t", "", "Super+T", true, "请在原应用选中文字，再按 Super+T。"},
        // A shortcut that did not work is not offered; the tray item is, where there is one.
        {"t", "快捷键可能被其他应用占用（10），请换一个。", "", true, "请在原应用选中文字，再点系统托盘中的翻译图标。"},
        {"none", "", "", true, "请在原应用选中文字，再点系统托盘中的翻译图标。"},
        {"none", "", "", false, "请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。"},
    };
    for (const auto &c : cases) {
        services.trayItem = c.trayItem;
        services.setShortcutBinding(QString::fromUtf8(c.binding));
        services.setShortcutError(QString::fromUtf8(c.problem));
        settings.setString(Key::translationShortcut, QString::fromUtf8(c.shortcut));
        // The placeholder is polled, so a hint that is applied after the setting changes still
        // passes.
        EXPECT_TRUE(waitUntil([&] { return pane->placeholderText() == QString::fromUtf8(c.hint); }))
            << c.hint << " <- " << pane->placeholderText().toStdString();
    }
}

TEST_F(ContentViewTest, ExportsTheReportThroughASaveDialog)
{
    ContentView &window = show(false);
    // One translation runs first, so that there is a report to export.
    named<QAbstractButton>(window, QStringLiteral("翻译"))->click();
    ASSERT_TRUE(waitIdle(window.controller()));
    // The dialog proposes the report's file name; the user picks a folder and saves.
    QTimer::singleShot(100ms, [this] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1), QStringLiteral("translation-benchmark.json"));
        dialog->setDirectory(data.path());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    named<QAbstractButton>(window, QStringLiteral("导出 JSON"))->click();
    // After the dialog returns, the status confirms the export, and the saved JSON names Apertium
    // as its engine.
    EXPECT_EQ(window.controller().status(), QStringLiteral("JSON 已导出。"));
    EXPECT_TRUE(test::readFile(data.filePath(QStringLiteral("translation-benchmark.json"))).contains("\"engine\" : \"Apertium\""));
}

} // namespace
} // namespace tolvi
