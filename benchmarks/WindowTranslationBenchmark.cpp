// The local model as a user waits for it: Debian's llama-server in the packaged runtime,
// serving a stand-in with the cost of Hy-MT2 1.8B Q4_K_M (benchmarks/make-standin-model.py,
// made once into ~/.cache/tolvi/benchmark; its reply is 24 known tokens).
//   serverStartCold / serverStartWarm  a start to ready (verification included), with
//                      the model's and the runtime's pages dropped from the cache, and kept
//   windowFlow / bareRequest  one translation through the translation window's flow (the
//                      runtime controller, the engine, the benchmark runner, HTTP) against
//                      the same chat completion sent bare to the same server, side by side;
//                      target: window flow ÷ bare request ≤ 1.01, medians of 20 or more
//   engineAlone, runtimeFastPath, readinessProbe  the parts of the flow
// It also prints the server's own prompt and generation speed and its resident memory.
#include "core/EngineIdentifiers.h"
#include "core/NextEmission.h"
#include "core/SettingsStore.h"
#include "localmodel/HyMTTranslationEngine.h"
#include "localmodel/InferenceProtocol.h"
#include "models/RuntimeSettings.h"
#include "platform/ApertiumTranslation.h"
#include "selection/SelectedTextReader.h"
#include "ui/translation/ContentController.h"
#include "ui/common/WindowServices.h"

#include "support/PackagedRuntime.h"
#include "support/RuntimeSettingsSetup.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QThread>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <map>

namespace {

using namespace tolvi;

const QString standInReply = QStringLiteral(
    "Tolvi answers with the same twenty four tokens every time, whatever you ask; so its cost is real and known too.");

// The stand-in model, made once into the cache (about a minute and 1.1 GB).
QString standInModel()
{
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
    const QString folder = cache + QStringLiteral("/tolvi/benchmark");
    const QString path = folder + QStringLiteral("/hy-mt2-q4km-standin-1.gguf");
    if (!QFile::exists(path)) {
        QDir().mkpath(folder);
        std::fprintf(stderr, "Making the stand-in model %s\n", qPrintable(path));
        test::runTool(QStringLiteral("python3"), {QStringLiteral(TOLVI_STANDIN_MODEL_GENERATOR), path + QStringLiteral(".new")});
        QFile::rename(path + QStringLiteral(".new"), path);
    }
    return path;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Drops a file's pages from the page cache (clean pages go; any user may ask).
void evict(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

const QStringList texts{QStringLiteral("Good morning."), QStringLiteral("Where is the station?"),
                        QStringLiteral("Thank you very much."), QStringLiteral("See you tomorrow."),
                        QStringLiteral("How much is this?")};

class Services final : public WindowServices {
public:
    QSet<QString> systemLanguageCodes() const override { return {}; }
    void showSelectionPanel() override {}
    void openSettings() override {}
    QString shortcutError() const override { return {}; }
    QString shortcutBinding() const override { return {}; }
    bool hasTrayItem() const override { return false; }
};

struct Setup {
    QTemporaryDir data;
    QTemporaryDir configuration;
    SettingsStore settings{configuration.filePath(QStringLiteral("Tolvi.conf"))};
    test::PackagedRuntime packaged{test::PackagedRuntime::debianServer, {}, readWhole(standInModel())};
    quint16 port = test::StandInServer::freeLoopbackPort();
    QNetworkAccessManager network;
    ApertiumTranslationService apertium;
    test::ScriptedDesktop desktop;
    Services services;
    RuntimeSettingsConfiguration runtimeConfiguration;
    std::unique_ptr<RuntimeSettings> runtime;
    std::unique_ptr<SelectedTextReader> reader;
    std::shared_ptr<ContentController> window;

    Setup()
    {
        runtimeConfiguration = test::runtimeSettingsFor(packaged, data.filePath(QStringLiteral("Tolvi")), port, QUrl());
        packaged.installQ4Model(runtimeConfiguration.dataDirectory);
        runtime = std::make_unique<RuntimeSettings>(&network, runtimeConfiguration);
        reader = std::make_unique<SelectedTextReader>(
            SelectedTextReader::Services{desktop, desktop, desktop, desktop, desktop, desktop});
        settings.setString(SettingsStore::Key::translationEngine, EngineIdentifier::hymtQ4);
        settings.setString(SettingsStore::Key::translationTarget, QStringLiteral("zh-Hans"));
        window = ContentController::create({settings, *reader, *runtime, apertium, &network, desktop, services, {}}, false);
        test::await(runtime->switchModel(ModelAlias::q4, {}));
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

QList<double> promptPerSecond;
QList<double> generationPerSecond;

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QCoro::Task<void> sendBare(QString text)
{
    const LocalServer server = setup->runtime->localServer();
    QNetworkRequest request(InferenceProtocol::endpoint(server.baseUrl, QStringLiteral("v1/chat/completions")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + setup->runtime->native().key().toUtf8());
    const QByteArray body = InferenceProtocol::chatCompletionBody(
        ModelAlias::q4, HyMTTranslationEngine::translationPrompt(QStringLiteral("中文"), text), 0.7);
    QNetworkReply *reply = setup->network.post(request, body);
    while (!reply->isFinished())
        co_await NextEmission(reply, &QNetworkReply::finished);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    const QString content = answer.value(QStringLiteral("choices")).toArray().first().toObject().value(
        QStringLiteral("message")).toObject().value(QStringLiteral("content")).toString();
    if (content != standInReply)
        throw std::runtime_error("the stand-in answered something else: " + content.toStdString());
    const QJsonObject timings = answer.value(QStringLiteral("timings")).toObject();
    promptPerSecond.append(timings.value(QStringLiteral("prompt_per_second")).toDouble());
    generationPerSecond.append(timings.value(QStringLiteral("predicted_per_second")).toDouble());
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
                                 ModelAlias::q4);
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

// A start to ready of a stopped runtime, verification included; cold: with the model's
// and the runtime's pages dropped from the page cache first.
void serverStart(benchmark::State &state, bool cold)
{
    NativeModelRuntime &native = setup->runtime->native();
    for (auto _ : state) {
        state.PauseTiming();
        test::await(native.stop());
        if (cold) {
            evict(native.modelURL(setup->runtimeConfiguration.q4));
            for (const QString &file : setup->packaged.files())
                evict(file);
        }
        state.ResumeTiming();
        test::await(native.start(setup->runtimeConfiguration.q4, {}));
    }
}

// Medians of single runs, interleaved so that both sides meet the same machine.
BENCHMARK_CAPTURE(serverStart, Cold, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(serverStart, Warm, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(windowFlow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(21)
    ->ReportAggregatesOnly(true);
BENCHMARK(bareRequest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(21)
    ->ReportAggregatesOnly(true);
BENCHMARK(engineAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The two parts of the window flow around the fresh engine: the runtime's fast path
// (the server runs what was verified and answers the readiness probe), and that probe alone.
void runtimeFastPath(benchmark::State &state)
{
    for (auto _ : state)
        test::await(setup->runtime->switchModel(ModelAlias::q4, []() -> QCoro::Task<void> { co_return; }, {}));
}

void readinessProbe(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(test::await(setup->runtime->native().isReady(setup->runtimeConfiguration.q4, {})));
}

BENCHMARK(runtimeFastPath)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(readinessProbe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3)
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
    Setup shared;
    setup = &shared;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &ms = reporter.milliseconds;
    if (ms["windowFlow"] > 0 && ms["bareRequest"] > 0)
        std::printf("window flow %.2f ms = runtime fast path %.2f ms (readiness probe %.2f ms) + fresh engine %.2f ms "
                    "+ the window's own work; bare request %.2f ms (medians); window flow / bare %.3f (target <= 1.01)\n",
                    ms["windowFlow"], ms["runtimeFastPath"], ms["readinessProbe"], ms["engineAlone"],
                    ms["bareRequest"], ms["windowFlow"] / ms["bareRequest"]);
    std::printf("server start to ready: cold %.0f ms, warm %.0f ms (medians, verification included)\n",
                ms["serverStart/Cold"], ms["serverStart/Warm"]);
    std::printf("server's own speed (medians of the bare requests): prompt %.1f tokens/s, generation %.1f tokens/s; "
                "its resident memory %lld MiB; %d cores\n",
                median(promptPerSecond), median(generationPerSecond),
                static_cast<long long>(residentKiB(shared.runtime->native().processId().value_or(0)) / 1024),
                QThread::idealThreadCount());
    benchmark::Shutdown();
    return 0;
}
