// The translation window's flow without widgets: a scripted desktop, Apertium as the
// system engine, the stand-in server behind the real runtime controller.
#include "ContentFixture.h"

#include "core/EngineIdentifiers.h"
#include "localmodel/HyMTTranslationEngine.h"

#include <QDir>

#include <QJsonArray>
#include <QSignalSpy>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Key = SettingsStore::Key;
using test::waitUntil;

// Prefix the controller puts before a run's failure reason; the expected statuses below join it
// with the specific reason.
const QString failed = QStringLiteral("运行失败：");

// Windows come from the fixture's make(compact, arguments, capture callback). The settings,
// desktop, service codes and runtime are fixture state that the tests change between steps.
class ContentControllerTest : public test::ContentFixture {};

TEST_F(ContentControllerTest, StartsFromTheInitialStateOfEachForm)
{
    // The full form starts with sample text and a ready status; the compact form starts empty,
    // already reading the selection.
    const auto full = make(false);
    EXPECT_EQ(full->text(), QStringLiteral("Hello! Can you help me find the nearest train station?"));
    EXPECT_EQ(full->status(), QStringLiteral("准备好后可断网验证。首次使用可能需要下载语言资源。"));
    const auto compact = make(true);
    EXPECT_EQ(compact->text(), QString());
    EXPECT_EQ(compact->status(), QStringLiteral("正在读取原应用的选中文字…"));
    // Neither form has run anything yet, whatever text it holds.
    for (const auto &window : {full, compact}) {
        EXPECT_FALSE(window->isRunning());
        EXPECT_EQ(window->output(), QString());
        EXPECT_FALSE(window->hasReport());
    }
}

TEST_F(ContentControllerTest, TranslatesWithTheSystemEngine)
{
    // The two window forms, each with the status it shows on success: the full form reports a
    // measurement count, the compact one a plain completion message.
    const struct {
        bool compact;
        const char *status;
    } forms[] = {{false, "完成 1 条测量。导出 JSON 可查看每条原文和译文。"}, {true, "翻译完成。"}};
    for (const auto &form : forms) {
        const auto window = make(form.compact);
        window->setText(QStringLiteral("Good morning"));
        QList<std::optional<LoadingPhase>> phases;
        // Records each phase change so the order can be checked after the run.
        QObject::connect(window.get(), &ContentController::loadingPhaseChanged,
                         [&] { phases.append(window->loadingPhase()); });
        // translate returns before the result: running and the preparing status are already
        // visible on return.
        window->translate();
        EXPECT_TRUE(window->isRunning());
        EXPECT_EQ(window->status(), QStringLiteral("正在准备语言资源并运行…"));
        ASSERT_TRUE(waitIdle(*window));
        // Only the last two recorded phases are checked, and the run must end with preparing
        // followed by translating.
        EXPECT_EQ(phases.mid(phases.size() - 2),
                  (QList<std::optional<LoadingPhase>>{LoadingPhase::preparing, LoadingPhase::translating}));
        EXPECT_EQ(window->output(), QStringLiteral("Buenos días")) << window->status().toStdString();
        EXPECT_EQ(window->status(), QString::fromUtf8(form.status));
        ASSERT_TRUE(window->hasReport());
        EXPECT_EQ(window->report()->engine, QStringLiteral("Apertium"));
        // One translation yields one sample in the report.
        EXPECT_EQ(window->report()->samples.size(), 1);
    }
}

TEST_F(ContentControllerTest, RefusesOrExplainsPairsTheSystemEngineCannotTranslate)
{
    {
        ApertiumTranslationService bare(data.path()); // no modes: every pair supported, none installed
        // The same scripted desktop fills all six reader slots.
        SelectedTextReader bareReader({desktop, desktop, desktop, desktop, desktop, desktop});
        // Built directly instead of through make, so it can use the bare service; false selects
        // the full form.
        const auto withoutPairs = ContentController::create(
            {settings, bareReader, runtimeSettings(), bare, &network, desktop, services, {}, recognizer}, false);
        withoutPairs->setText(QStringLiteral("Good morning"));
        withoutPairs->translate();
        ASSERT_TRUE(waitIdle(*withoutPairs));
        // The failure names the pair and the package to install, both built from the en source and
        // es target.
        EXPECT_EQ(withoutPairs->status(),
                  failed + QStringLiteral("The Apertium language pair English → Spanish is not installed. Install the "
                                          "Debian package apertium-eng-spa."));
        // Closed inside the block, before bare and bareReader are destroyed.
        withoutPairs->close();
    }

    const auto window = make(false);
    // A Chinese target with the default English source is a pair the system engine rejects, so the
    // run fails and leaves no report.
    settings.setString(Key::translationTarget, QStringLiteral("zh-Hans"));
    window->translate();
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->status(),
              failed + QStringLiteral("苹果翻译不支持此语言组合，或原文与目标语言相同。请调整语言设置。"));
    EXPECT_FALSE(window->hasReport());
}

TEST_F(ContentControllerTest, SameLanguagesStartNoRunButAutoDetectionIsNeverTheSame)
{
    const auto window = make(false);
    window->setText(QStringLiteral("Good morning"));
    // With a target equal to the source, translate refuses at once: no run starts and the status
    // asks for a different target.
    settings.setString(Key::translationTarget, QStringLiteral("en"));
    window->translate();
    EXPECT_FALSE(window->isRunning());
    EXPECT_EQ(window->status(), QStringLiteral("原文语言和目标语言相同，请选择不同的目标语言。"));

    // "auto": the system engine checks the pair for the text itself.
    settings.setString(Key::translationSource, QStringLiteral("auto"));
    settings.setString(Key::translationTarget, QStringLiteral("es"));
    window->translate();
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->output(), QStringLiteral("Buenos días")) << window->status().toStdString();
    // The report keeps "auto" as the source language.
    EXPECT_EQ(window->report()->sourceLanguage, QStringLiteral("auto"));
}

TEST_F(ContentControllerTest, TranslatesAndRephrasesWithTheLocalModel)
{
    // Set before make, so the window starts on the local engine.
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    const auto window = make(false);
    window->setText(QStringLiteral("Good morning"));
    window->translate();
    EXPECT_EQ(window->status(), QStringLiteral("正在检查本机模型并翻译…"));
    ASSERT_TRUE(waitIdle(*window));
    // The local server's answer is the source text after a bracketed label for the target
    // language, which shows the target the run used.
    EXPECT_EQ(window->output(), QStringLiteral("[西班牙语] Good morning")) << window->status().toStdString();
    EXPECT_EQ(window->report()->engine, QStringLiteral("Hy-MT2 1.8B 1.25-bit (440 MiB)"));
    EXPECT_EQ(window->activeEngine(), EngineIdentifier::hymt);
}

TEST_F(ContentControllerTest, WithoutTheQ4ModelNothingStarts)
{
    settings.setString(Key::translationEngine, EngineIdentifier::hymtQ4);
    const auto window = make(false);
    const QString download = QStringLiteral("请先下载 Hy-MT2 Q4 模型，再开始翻译。");
    // With the Q4 engine chosen and no Q4 model on disk, translate, rephrase and setting changes
    // all leave the download prompt in place.
    EXPECT_TRUE(window->showsQ4Download());
    window->translate();
    EXPECT_EQ(window->status(), download);
    window->setText(QStringLiteral("Good morning"));
    window->rephrase();
    EXPECT_EQ(window->status(), download);
    settings.setString(Key::translationTarget, QStringLiteral("fr"));
    EXPECT_EQ(window->status(), download) << "the settings change";
    EXPECT_FALSE(window->isBusy());
    // No completion request reached the server.
    EXPECT_TRUE(completions().isEmpty());

    // The model appears: the window translates with it by itself.
    packaged.installQ4Model(dataDirectory());
    // The window sees the model only after refreshModels. It then runs by itself, with the fr
    // target set earlier.
    runtimeSettings().refreshModels();
    EXPECT_FALSE(window->showsQ4Download());
    ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }));
    EXPECT_EQ(window->output(), QStringLiteral("[法语] Good morning"));
}

// English into Chinese, which the system engine cannot do: the window offers the Q4
// model's download, once the model is there one click to the local engine, which then
// translates; where no server can run the model, the system engine's own languages.
TEST_F(ContentControllerTest, APairTheSystemEngineLacksHasAWayOut)
{
    using WayOut = ContentController::WayOut;
    // The system engine claims only en and es, so zh-Hans becomes a pair it lacks.
    services.setCodes({QStringLiteral("en"), QStringLiteral("es")});
    {
        const auto window = make(false);
        // Empty text, so the setting changes below start no run.
        window->setText(QString());
        EXPECT_EQ(window->wayOut(), WayOut::none);
        settings.setString(Key::translationTarget, QStringLiteral("zh-Hans"));
        // A missing pair with no Q4 model on disk offers the download.
        EXPECT_EQ(window->wayOut(), WayOut::downloadQ4);
        EXPECT_TRUE(window->showsQ4Download()) << "the download, in place";
        // useLocalEngine does nothing while there is no model to switch to.
        window->useLocalEngine();
        EXPECT_EQ(window->selectedEngine(), EngineIdentifier::system) << "no model to switch to yet";

        packaged.installQ4Model(dataDirectory());
        runtimeSettings().refreshModels();
        EXPECT_EQ(window->wayOut(), WayOut::useLocalEngine);
        EXPECT_FALSE(window->showsQ4Download());
        window->setText(QStringLiteral("Good morning"));
        // Now that there is text and a model, switching to the local engine also starts a
        // translation, which the wait for a report below observes.
        window->useLocalEngine();
        EXPECT_EQ(window->selectedEngine(), EngineIdentifier::hymtQ4);
        EXPECT_EQ(window->wayOut(), WayOut::none);
        // Allows 30 seconds, since this run has to start the model server.
        ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }, 30s)) << window->status().toStdString();
        ASSERT_TRUE(waitIdle(*window));
        EXPECT_TRUE(window->output().endsWith(QStringLiteral("Good morning"))) << window->output().toStdString();
        EXPECT_EQ(window->report()->engine, HyMTTranslationEngine::displayName(ModelAlias::q4));

        // A source the system engine lacks is no different; "auto" is always offered.
        settings.setString(Key::translationEngine, EngineIdentifier::system);
        settings.setString(Key::translationTarget, QStringLiteral("es"));
        settings.setString(Key::translationSource, QStringLiteral("ja"));
        // ja is not in the en/es list, so the local engine is offered again.
        EXPECT_EQ(window->wayOut(), WayOut::useLocalEngine);
        settings.setString(Key::translationSource, QStringLiteral("auto"));
        EXPECT_EQ(window->wayOut(), WayOut::none);
        // With an empty code list nothing is known to be missing, so even zh-Hans gets no way out.
        services.setCodes({});
        settings.setString(Key::translationTarget, QStringLiteral("zh-Hans"));
        EXPECT_EQ(window->wayOut(), WayOut::none) << "nothing is known to be missing before the languages are known";
        ASSERT_TRUE(waitIdle(*window));
        // Stops the model server before the runtime is replaced below.
        test::await(runtimeSettings().native().stop());
    }

    // No server to run the model: the system engine's languages are the way.
    services.setCodes({QStringLiteral("en"), QStringLiteral("es")});
    // Both the packaged-runtime path and the distribution-server path point at directories that do
    // not exist, so no server can start the model.
    RuntimeSettingsConfiguration configuration =
        test::runtimeSettingsFor(packaged, dataDirectory(), port, QUrl(QStringLiteral("http://127.0.0.1:1/q4")));
    configuration.resources = data.filePath(QStringLiteral("no-packaged-runtime"));
    configuration.distributionServer = data.filePath(QStringLiteral("no-llama-server"));
    // Every open controller is closed before the runtime it uses is swapped out.
    ASSERT_TRUE(test::closeAll(controllers));
    runtime = std::make_unique<RuntimeSettings>(&network, configuration);
    runtime->refreshModels();
    const auto withoutServer = make(false);
    // With no server the local engine cannot help, so the way out is the system engine's own
    // languages, and useLocalEngine keeps the system engine.
    EXPECT_EQ(withoutServer->wayOut(), WayOut::chooseOfferedLanguages);
    withoutServer->useLocalEngine();
    EXPECT_EQ(withoutServer->selectedEngine(), EngineIdentifier::system);
}

TEST_F(ContentControllerTest, LanguageOptionsFollowTheEngine)
{
    const auto window = make(false);
    // Counts emissions from this point on.
    QSignalSpy changes(window.get(), &ContentController::languageOptionsChanged);
    services.setCodes({});
    EXPECT_TRUE(window->languageOptions().isEmpty()) << "the system engine's languages are not known yet";
    services.setCodes({QStringLiteral("es"), QStringLiteral("en")});
    const QList<TranslationLanguage> options = window->languageOptions();
    ASSERT_EQ(options.size(), 2);
    // Options follow catalogue order, not the order the service supplied: es, en in gives en
    // first.
    EXPECT_EQ(options[0].code, QStringLiteral("en")) << "catalogue order";
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    // The local engine has its own list of 33 languages.
    EXPECT_EQ(window->languageOptions().size(), 33);
    // Three emissions: one for each code-list change and one for the engine change.
    EXPECT_EQ(changes.size(), 3);
    window->close();
}

TEST_F(ContentControllerTest, SwapsCopiesAndExports)
{
    const auto window = make(false);
    // The default pair is en to es. One swap gives es to en, and the second swap restores it for
    // the translation below.
    window->swapLanguages();
    EXPECT_EQ(window->source(), QStringLiteral("es"));
    EXPECT_EQ(window->target(), QStringLiteral("en"));
    window->swapLanguages();

    window->setText(QStringLiteral("Good morning"));
    window->translate();
    ASSERT_TRUE(waitIdle(*window));
    // Copies into the scripted desktop's clipboard.
    window->copyResult();
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("Buenos días"));

    const QString file = data.filePath(QStringLiteral("translation-benchmark.json"));
    // The export is JSON carrying the engine name and each sample's translation.
    window->exportReport(file);
    EXPECT_EQ(window->status(), QStringLiteral("JSON 已导出。"));
    const QJsonObject exported = QJsonDocument::fromJson(test::readFile(file)).object();
    EXPECT_EQ(exported.value(QStringLiteral("engine")), QStringLiteral("Apertium"));
    EXPECT_EQ(exported.value(QStringLiteral("samples")).toArray().first().toObject().value(QStringLiteral("translation")),
              QStringLiteral("Buenos días"));

    // The folder does not exist, so the export fails and the status takes the failure prefix
    // instead of the success text.
    window->exportReport(data.filePath(QStringLiteral("missing/folder/report.json")));
    EXPECT_TRUE(window->status().startsWith(QStringLiteral("导出失败："))) << window->status().toStdString();
}

TEST_F(ContentControllerTest, ReadsTheSelectionAndTranslatesIt)
{
    int captured = 0;
    // The callback runs once per selection capture, and captured counts those calls.
    const auto window = make(true, {}, [&captured] { ++captured; });
    // On the compact panel, start reads the selection and, with auto-translate on, translates it.
    window->start();
    ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }));
    EXPECT_EQ(window->text(), QStringLiteral("Good morning"));
    EXPECT_EQ(window->output(), QStringLiteral("Buenos días"));
    EXPECT_EQ(window->status(), QStringLiteral("翻译完成。"));
    EXPECT_EQ(captured, 1);

    // With auto-translate off, a capture only reads and then waits for the user; the reading phase
    // is set before capture returns.
    settings.setBoolean(Key::translationAutoTranslate, false);
    window->captureSelection();
    EXPECT_EQ(window->loadingPhase(), LoadingPhase::reading);
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->status(), QStringLiteral("选区已读取，点击翻译开始。"));
    EXPECT_FALSE(window->hasReport());
    EXPECT_EQ(captured, 2);
}

TEST_F(ContentControllerTest, ReadFailuresBringThePanelForwardUnlessTheSourceChanged)
{
    int captured = 0;
    // With the desktop's elements cleared, nothing is selected anywhere.
    desktop.elements.clear();
    const auto window = make(true, {}, [&captured] { ++captured; });
    // Nothing selected anywhere: the copy path gives nothing either.
    window->captureSelection();
    ASSERT_TRUE(waitIdle(*window, 10s));
    EXPECT_EQ(window->status(), SelectionError(SelectionError::Code::noSelection).description());
    // A read that finds nothing still runs the callback once.
    EXPECT_EQ(captured, 1);

    // The terminal comes to the front 100 ms into the second capture, so the source changes
    // mid-read. The status says so, and the callback count stays at 1.
    QTimer::singleShot(100ms, [this] { desktop.bringToFront(test::terminal.processId); });
    window->captureSelection();
    ASSERT_TRUE(waitIdle(*window, 10s));
    EXPECT_EQ(window->status(), SelectionError(SelectionError::Code::sourceChanged).description());
    EXPECT_EQ(captured, 1);
}

TEST_F(ContentControllerTest, APanelThatOpenedWithoutPermissionReadsOnceItIsGranted)
{
    // Without trust the panel stops at the permission message. Granting trust later resumes
    // reading with no second start call.
    desktop.trusted = false;
    const auto window = make(true);
    window->start();
    ASSERT_TRUE(waitUntil([&] { return window->needsPermission() && !window->isRunning(); }));
    EXPECT_EQ(window->status(), SelectionError(SelectionError::Code::permissionRequired).description());
    desktop.trusted = true;
    ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }));
    EXPECT_FALSE(window->needsPermission());
    EXPECT_EQ(window->output(), QStringLiteral("Buenos días"));
}

TEST_F(ContentControllerTest, TheCommandLineChoosesTheLocalEngineAndAMeasurement)
{
    // --hymt selects the local engine, and --auto-benchmark runs a measurement on start.
    const auto window = make(false, {QStringLiteral("tolvi"), QStringLiteral("--hymt"), QStringLiteral("--auto-benchmark")});
    window->start();
    EXPECT_EQ(window->selectedEngine(), EngineIdentifier::hymt) << "no model has run yet: the 1.25-bit one";
    ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }, 30s)) << window->status().toStdString();
    EXPECT_EQ(window->report()->samples.size(), 7) << "two sample texts, three warm rounds";
    EXPECT_EQ(window->status(), QStringLiteral("完成 7 条测量。导出 JSON 可查看每条原文和译文。"));
}

TEST_F(ContentControllerTest, ABurstOfChangesStartsOneRun)
{
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    const auto window = make(false);
    window->setText(QStringLiteral("Good morning"));
    // Three target changes in a row: the status only reports the change, and a single run uses the
    // last target, it.
    for (const char *target : {"fr", "de", "it"})
        settings.setString(Key::translationTarget, QString::fromLatin1(target));
    EXPECT_EQ(window->status(), QStringLiteral("目标语言已切换。"));
    ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }));
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->output(), QStringLiteral("[意大利语] Good morning"));
    // One completion request shows that the earlier targets never ran.
    EXPECT_EQ(completions().size(), 1);
}

TEST_F(ContentControllerTest, ChangingTheEngineWithoutTextWarmsTheModelUp)
{
    // A compact panel with no text.
    const auto window = make(true);
    settings.setString(Key::translationTarget, QStringLiteral("fr"));
    EXPECT_FALSE(window->isBusy()) << "no text: a language change only says so";
    // With no text, switching to the local engine starts a warm-up that loads the light model
    // without requesting a completion or producing a report.
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    ASSERT_TRUE(waitUntil([&] { return window->isRunning(); }));
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(runtimeSettings().native().runningAlias(), ModelAlias::light);
    EXPECT_TRUE(completions().isEmpty());
    EXPECT_FALSE(window->hasReport());

    settings.setString(Key::translationEngine, EngineIdentifier::system);
    // Switching back to the system engine starts nothing.
    EXPECT_FALSE(window->isBusy());
}

TEST_F(ContentControllerTest, TheEngineCannotChangeWhileRunning)
{
    const auto window = make(false);
    window->translate();
    // An engine change during a run is ignored. The same call takes effect once the run has ended.
    window->setSelectedEngine(EngineIdentifier::hymt);
    EXPECT_EQ(window->selectedEngine(), EngineIdentifier::system);
    ASSERT_TRUE(waitIdle(*window));
    window->setSelectedEngine(EngineIdentifier::hymt);
    EXPECT_EQ(window->selectedEngine(), EngineIdentifier::hymt);
    window->close();
}

TEST_F(ContentControllerTest, FollowsTheInterfaceLanguage)
{
    const auto window = make(false);
    QSignalSpy language(window.get(), &ContentController::interfaceLanguageChanged);
    settings.setString(Key::interfaceLanguage, QStringLiteral("en"));
    // One language change gives exactly one emission.
    EXPECT_EQ(language.size(), 1);
}

// A local server that answers each completion only after a while.
class SlowServerTest : public test::ContentFixture {
protected:
    // A 600 ms answer delay lets the tests act while a completion is still in flight.
    SlowServerTest()
        : ContentFixture({QStringLiteral("--standin-delay-ms"), QStringLiteral("600")})
    {
    }
};

TEST_F(SlowServerTest, ASettingChangedDuringARunDiscardsItsResultAndRunsAgain)
{
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    const auto window = make(false);
    QStringList statuses;
    QObject::connect(window.get(), &ContentController::statusChanged, [&] { statuses.append(window->status()); });
    window->setText(QStringLiteral("Good morning"));
    window->translate();
    // Waits for the translating phase, so the target change lands mid-request.
    ASSERT_TRUE(waitUntil([&] { return window->loadingPhase() == LoadingPhase::translating; }));
    settings.setString(Key::translationTarget, QStringLiteral("fr"));
    EXPECT_TRUE(window->isRunning()) << "the running translation goes on";
    // The first result is discarded; the pending change then translates with the new target.
    ASSERT_TRUE(waitUntil([&] { return window->hasReport(); }));
    // Statuses in order: first start, target switched, first result discarded with a request to
    // retranslate, then a second run with fr and its completion.
    EXPECT_EQ(statuses, test::strings({"正在检查本机模型并翻译…", "目标语言已切换。", "翻译设置已更改，请按当前设置重新翻译。",
                                       "正在检查本机模型并翻译…", "完成 1 条测量。导出 JSON 可查看每条原文和译文。"}));
    EXPECT_EQ(window->output(), QStringLiteral("[法语] Good morning"));
    EXPECT_EQ(completions().size(), 2);
}

TEST_F(SlowServerTest, ClosingTheWindowEndsItsRunSilently)
{
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    const auto window = make(false);
    window->setText(QStringLiteral("Good morning"));
    window->translate();
    ASSERT_TRUE(waitUntil([&] { return window->loadingPhase() == LoadingPhase::translating; }));
    // Closing mid-run must leave this status in place and record no runtime error.
    const QString status = window->status();
    window->close();
    ASSERT_TRUE(waitUntil([&] { return !window->isBusy(); }));
    EXPECT_EQ(window->status(), status);
    EXPECT_EQ(runtimeSettings().error(), QString()) << "a cancelled caller is no failure of the runtime";
}

// A local server whose answers pass the meaning guard as rephrasings.
class RephrasingServerTest : public test::ContentFixture {
protected:
    // The server always answers with this fixed sentence, which the meaning guard accepts as a
    // rephrasing of "Good morning everyone".
    RephrasingServerTest()
        : ContentFixture({QStringLiteral("--standin-content"), QStringLiteral("Good morning, everyone.")})
    {
    }
};

TEST_F(RephrasingServerTest, RephrasesAndRepeatsItWhenTheStyleChanges)
{
    const auto window = make(true);
    window->setText(QStringLiteral("Good morning everyone"));
    // rephrase sets the rephrase flag and switches the active engine before it returns.
    window->rephrase();
    EXPECT_TRUE(window->resultIsRephrase());
    EXPECT_EQ(window->activeEngine(), EngineIdentifier::hymt) << "the system engine does not rephrase";
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->output(), QStringLiteral("Good morning, everyone.")) << window->status().toStdString();
    EXPECT_EQ(window->status(), QStringLiteral("实验性润色：使用 Hy-MT2，请检查原意。"));
    EXPECT_EQ(completions().size(), 1);

    // A style change after a rephrasing reruns it, and the new request carries the formal-tone
    // instruction.
    settings.setString(Key::rephraseStyle, QStringLiteral("formal"));
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(completions().size(), 2);
    EXPECT_TRUE(completions().last().contains(QStringLiteral("professional, respectful, formal tone")));

    // After a translation, a style change does nothing.
    window->translate();
    ASSERT_TRUE(waitIdle(*window));
    settings.setString(Key::rephraseStyle, QStringLiteral("casual"));
    EXPECT_FALSE(window->isBusy());
}

// Rephrasing with the system engine runs the local model that can run here: the light
// one where it is packaged, else the Q4 model; without either, nothing starts and the
// window knows why.
TEST_F(RephrasingServerTest, RephrasingRunsTheModelThatCanRunHere)
{
    // Each case gives whether the light model is packaged and whether the Q4 model exists, with
    // the expected engine or block.
    const struct {
        const char *name;
        bool lightPackaged;
        bool q4Present;
        std::optional<QString> engine; // the engine that rephrases; none: nothing can
        ContentController::RephraseBlock block;
    } cases[] = {
        {"light model packaged", true, false, EngineIdentifier::hymt, ContentController::RephraseBlock::none},
        {"no light model, Q4 model present", false, true, EngineIdentifier::hymtQ4, ContentController::RephraseBlock::none},
        {"no light model, no Q4 model", false, false, std::nullopt, ContentController::RephraseBlock::noModel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the windows, stops any server, wipes the data directory and drops the runtime, so
        // no model or runtime state carries into the next case.
        test::closeAll(controllers);
        if (runtime)
            test::await(runtime->native().stop());
        QDir(data.path()).removeRecursively();
        QDir().mkpath(data.path());
        runtime.reset();
        // This local settings is the runtime and hides the fixture's settings store inside the
        // loop.
        RuntimeSettings &settings = c.lightPackaged ? runtimeSettings() : useRuntimeWithoutLightModel(c.q4Present);
        ASSERT_EQ(settings.hasLightModel(), c.lightPackaged);
        ASSERT_EQ(settings.hasQ4Model(), c.q4Present);

        const auto window = make(false);
        EXPECT_EQ(window->selectedEngine(), EngineIdentifier::system);
        EXPECT_EQ(window->rephraseBlock(), c.block);
        window->setText(QStringLiteral("Good morning everyone"));
        // Counts completions beforehand, so each case checks only its own request.
        const qsizetype before = completions().size();
        window->rephrase();
        if (!c.engine) {
            EXPECT_FALSE(window->isBusy()) << "nothing starts";
            EXPECT_EQ(completions().size(), before);
            continue;
        }
        EXPECT_EQ(window->activeEngine(), *c.engine);
        ASSERT_TRUE(waitIdle(*window));
        EXPECT_EQ(window->output(), QStringLiteral("Good morning, everyone."))
            << window->status().toStdString() << " / " << settings.error().toStdString();
        EXPECT_EQ(completions().size(), before + 1);
        // The runtime's current model is the one belonging to the engine that rephrased.
        EXPECT_EQ(settings.currentModelAlias(), HyMTTranslationEngine::modelAlias(*c.engine));
    }
}

// Without a packaged light model, --hymt and the warm-up after an engine change take
// the Q4 model, the one that can run.
TEST_F(RephrasingServerTest, WithoutALightModelTheLocalEngineIsTheQ4Model)
{
    // A runtime with only the Q4 model present.
    RuntimeSettings &runtime = useRuntimeWithoutLightModel(true);
    {
        // The block closes this window before the runtime is stopped.
        const auto window = make(false, {QStringLiteral("tolvi"), QStringLiteral("--hymt")});
        window->start();
        EXPECT_EQ(window->selectedEngine(), EngineIdentifier::hymtQ4) << "the only local model that can run";
    }
    ASSERT_TRUE(test::closeAll(controllers));
    test::await(runtime.native().stop());
    settings.setString(Key::translationEngine, EngineIdentifier::system);
    const auto window = make(false);
    // Empty text, so the engine change below only warms a model up; the test checks that it picks
    // Q4 and leaves the server running.
    window->setText(QString());
    settings.setString(Key::translationEngine, EngineIdentifier::hymt);
    ASSERT_TRUE(waitUntil([&] { return window->isRunning(); }));
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(runtime.currentModelAlias(), ModelAlias::q4) << window->status().toStdString();
    EXPECT_TRUE(runtime.native().isRunning());
}

// With no packaged runtime and no llama-server of the system, a Q4 model cannot run.
TEST_F(RephrasingServerTest, WithoutAServerNothingCanRephrase)
{
    // The Q4 model is present but no server can run it, so rephraseBlock reports noServer and
    // rephrase starts nothing.
    packaged.installQ4Model(dataDirectory());
    RuntimeSettingsConfiguration configuration =
        test::runtimeSettingsFor(packaged, dataDirectory(), port, QUrl(QStringLiteral("http://127.0.0.1:1/q4")));
    configuration.resources = data.filePath(QStringLiteral("no-packaged-runtime"));
    configuration.distributionServer = data.filePath(QStringLiteral("no-llama-server"));
    runtime = std::make_unique<RuntimeSettings>(&network, configuration);
    runtime->refreshModels();
    ASSERT_TRUE(runtime->hasQ4Model());
    const auto window = make(false);
    EXPECT_EQ(window->rephraseBlock(), ContentController::RephraseBlock::noServer);
    window->setText(QStringLiteral("Good morning everyone"));
    window->rephrase();
    EXPECT_FALSE(window->isBusy());
    EXPECT_EQ(window->output(), QString());
}

TEST_F(RephrasingServerTest, ARephrasingThatChangesTheMeaningIsRefused)
{
    const auto window = make(false);
    // The server's fixed reply does not carry this sentence's meaning, so the guard refuses it:
    // the output stays empty and the status reports the failure.
    window->setText(QStringLiteral("You must not share this."));
    window->rephrase();
    ASSERT_TRUE(waitIdle(*window));
    EXPECT_EQ(window->output(), QString());
    EXPECT_EQ(window->status(), failed + QStringLiteral("结果可能改变了原意，已拦截。请重试。"));
}

} // namespace
} // namespace tolvi
