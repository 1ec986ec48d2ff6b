// The system engine's cost per translation of the short English sample into Spanish:
//   rawCommand      `apertium -u eng-spa` run once per text, as a shell would
//   enginePerCall   our engine running the apertium command once per text
//   enginePipeline  our engine with the pair's pipeline kept running
// Targets: enginePerCall at most 1.05 × rawCommand; enginePipeline at least 5 × faster
// than enginePerCall.
#include "engines/system/SystemTranslationEngine.h"
#include "platform/ApertiumTranslation.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using namespace tolvi;

const QString sample = QStringLiteral("Where is the nearest train station?");

void rawCommand(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("apertium"), {QStringLiteral("-u"), QStringLiteral("eng-spa")});
        process.write(sample.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

void engine(benchmark::State &state, bool keepPipelines)
{
    ApertiumTranslationService service(QStringLiteral("/usr/share/apertium/modes"), Cld2LanguageDetector::shared(),
                                       keepPipelines);
    SystemTranslationEngine translator(service.session(QStringLiteral("en"), QStringLiteral("es")));
    test::await(translator.prepare({}));
    test::await(translator.translate(sample, {})); // the pipeline's first, cold translation
    for (auto _ : state)
        benchmark::DoNotOptimize(test::await(translator.translate(sample, {})));
}

void enginePerCall(benchmark::State &state) { engine(state, false); }
void enginePipeline(benchmark::State &state) { engine(state, true); }

BENCHMARK(rawCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(enginePerCall)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(enginePipeline)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &ms = reporter.milliseconds;
    if (ms["rawCommand"] > 0 && ms["enginePerCall"] > 0 && ms["enginePipeline"] > 0)
        std::printf("per call: %.2f × the raw command (target <= 1.05); kept pipeline: %.1f × faster than per call "
                    "(target >= 5)\n",
                    ms["enginePerCall"] / ms["rawCommand"], ms["enginePerCall"] / ms["enginePipeline"]);
    benchmark::Shutdown();
    return 0;
}
