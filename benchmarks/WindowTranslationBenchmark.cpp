// One translation through the translation window's flow (the runtime controller, the
// engine, the benchmark runner, HTTP) against the same chat completion sent bare to the
// same server, side by side: the real llama-server of the test setup
// (scripts/install-llama-server.sh, as root) serving a tiny model.
// Also the parts of the flow: a fresh engine prepared and used once, which every run makes,
// and the runtime's fast path with its readiness probe. Target: window flow ÷ bare request
// ≤ 1.02, medians over many short texts.
#include "core/EngineIdentifiers.h"
#include "core/NextEmission.h"
#include "core/SettingsStore.h"
#include "localmodel/HyMTTranslationEngine.h"
#include "localmodel/InferenceProtocol.h"
#include "models/RuntimeSettings.h"
#include "platform/ApertiumTranslation.h"
#include "recognition/TextRecognizer.h"
#include "selection/SelectedTextReader.h"
#include "ui/translation/ContentController.h"

#include "support/FakeWindowServices.h"
#include "support/PackagedRuntime.h"
#include "support/RuntimeSettingsSetup.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using namespace tolvi;

QString realServer()
{
    return QDir::homePath() + QStringLiteral("/.cache/tolvi/llama-sid/bin/llama-server");
}

QByteArray tinyModel()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiny.gguf"));
    test::runTool(QStringLiteral("python3"), {QStringLiteral(TOLVI_TINY_MODEL_GENERATOR), path, QStringLiteral("你好")});
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

const QStringList texts{QStringLiteral("Good morning."), QStringLiteral("Where is the station?"),
                        QStringLiteral("Thank you very much."), QStringLiteral("See you tomorrow."),
                        QStringLiteral("How much is this?")};

struct Setup {
    QTemporaryDir data;
    QTemporaryDir configuration;
    SettingsStore settings{configuration.filePath(QStringLiteral("Tolvi.conf"))};
    test::PackagedRuntime packaged{QStringLiteral("#!/bin/sh\nexec '%1' \"$@\"\n").arg(realServer()), tinyModel()};
    quint16 port = test::StandInServer::freeLoopbackPort();
    QNetworkAccessManager network;
    ApertiumTranslationService apertium;
    test::ScriptedDesktop desktop;
    test::FakeWindowServices services;
    RuntimeSettingsConfiguration runtimeConfiguration;
    std::unique_ptr<RuntimeSettings> runtime;
    std::unique_ptr<SelectedTextReader> reader;
    TextRecognizer recognizer;
    std::shared_ptr<ContentController> window;

    Setup()
    {
        runtimeConfiguration = test::runtimeSettingsFor(packaged, data.filePath(QStringLiteral("Tolvi")), port, QUrl());
        runtime = std::make_unique<RuntimeSettings>(&network, runtimeConfiguration);
        reader = std::make_unique<SelectedTextReader>(
            SelectedTextReader::Services{desktop, desktop, desktop, desktop, desktop, desktop});
        settings.setString(SettingsStore::Key::translationEngine, EngineIdentifier::hymt);
        settings.setString(SettingsStore::Key::translationTarget, QStringLiteral("zh-Hans"));
        window = ContentController::create(
            {settings, *reader, *runtime, apertium, &network, desktop, services, {}, recognizer}, false);
        test::await(runtime->switchModel(ModelAlias::light, {}));
    }
    ~Setup()
    {
        window->close();
        test::await(runtime->native().stop());
    }
};

Setup *setup = nullptr;

QCoro::Task<void> translateInWindow(QString text)
{
    ContentController &window = *setup->window;
    window.setText(text);
    window.translate();
    while (window.isRunning())
        co_await NextEmission(&window, &ContentController::isRunningChanged);
    if (!window.hasReport())
        throw std::runtime_error(window.status().toStdString());
}

QCoro::Task<void> sendBare(QString text)
{
    const LocalServer server = setup->runtime->localServer();
    QNetworkRequest request(InferenceProtocol::endpoint(server.baseUrl, QStringLiteral("v1/chat/completions")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + setup->runtime->native().key().toUtf8());
    const QByteArray body = InferenceProtocol::chatCompletionBody(
        ModelAlias::light, HyMTTranslationEngine::translationPrompt(QStringLiteral("中文"), text), 0.7);
    QNetworkReply *reply = setup->network.post(request, body);
    while (!reply->isFinished())
        co_await NextEmission(reply, &QNetworkReply::finished);
    benchmark::DoNotOptimize(reply->readAll());
    reply->deleteLater();
}

void windowFlow(benchmark::State &state)
{
    qsizetype next = 0;
    for (auto _ : state)
        test::await(translateInWindow(texts[next++ % texts.size()]));
}

void bareRequest(benchmark::State &state)
{
    qsizetype next = 0;
    for (auto _ : state)
        test::await(sendBare(texts[next++ % texts.size()]));
}

QCoro::Task<void> engineOnce(QString text)
{
    HyMTTranslationEngine engine(QStringLiteral("zh-Hans"), &setup->network, setup->runtime->localServer(),
                                 ModelAlias::light);
    co_await engine.prepare({});
    benchmark::DoNotOptimize(co_await engine.translate(text, {}));
}

// A fresh engine prepared and used once, as every run makes one: between the two.
void engineAlone(benchmark::State &state)
{
    qsizetype next = 0;
    for (auto _ : state)
        test::await(engineOnce(texts[next++ % texts.size()]));
}

BENCHMARK(windowFlow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(engineAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(bareRequest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The two parts of the window flow around the fresh engine: the runtime's fast path
// (the server runs what was verified and answers the readiness probe), and that probe alone.
void runtimeFastPath(benchmark::State &state)
{
    for (auto _ : state)
        test::await(setup->runtime->switchModel(ModelAlias::light, []() -> QCoro::Task<void> { co_return; }, {}));
}

void readinessProbe(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(test::await(setup->runtime->native().isReady(setup->runtimeConfiguration.light, {})));
}

BENCHMARK(runtimeFastPath)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(readinessProbe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60)->Repetitions(5)
    ->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.aggregate_name == "median")
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!QFile::exists(realServer())) {
        std::fprintf(stderr, "No real llama-server: run scripts/install-llama-server.sh as root.\n");
        return 1;
    }
    Setup shared;
    setup = &shared;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &ms = reporter.milliseconds;
    if (ms["windowFlow"] > 0 && ms["bareRequest"] > 0)
        std::printf("window flow %.2f ms = runtime fast path %.2f ms (readiness probe %.2f ms) + fresh engine %.2f ms "
                    "+ the window's own work; bare request %.2f ms (medians); window flow / bare %.3f (target <= 1.02)\n",
                    ms["windowFlow"], ms["runtimeFastPath"], ms["readinessProbe"], ms["engineAlone"],
                    ms["bareRequest"], ms["windowFlow"] / ms["bareRequest"]);
    benchmark::Shutdown();
    return 0;
}
