// Hashes one 1 GiB file with the runtime's fileSHA256 and with sha256sum, and reports
// both throughputs and their ratio (target: at least 0.95).
//   tolvi_hashing_benchmark [--benchmark_* flags]
// The file is made in $TMPDIR and removed afterwards.
#include "runtime/PackagedRuntimeVerification.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr qint64 fileSize = qint64(1) << 30;
QString benchmarkFile;

void makeFile(QFile &file)
{
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < fileSize; written += block.size()) {
        for (qsizetype i = 0; i < block.size(); i += 8)
            block[i] = char((written >> 20) + i);
        file.write(block);
    }
    file.flush();
}

void fileSHA256(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvi::PackagedRuntimeVerification::fileSHA256(benchmarkFile, {}));
    state.SetBytesProcessed(state.iterations() * fileSize);
}

void sha256sum(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("sha256sum"), {benchmarkFile});
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
    state.SetBytesProcessed(state.iterations() * fileSize);
}

BENCHMARK(fileSHA256)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(sha256sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Prints as usual and keeps each benchmark's throughput for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            bytesPerSecond[run.benchmark_name()] = run.counters.at("bytes_per_second");
    }
    std::map<std::string, double> bytesPerSecond;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryFile file;
    if (!file.open())
        return 1;
    makeFile(file);
    benchmarkFile = file.fileName();
    // Both read the file from the page cache.
    tolvi::PackagedRuntimeVerification::fileSHA256(benchmarkFile, {});

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.bytesPerSecond["fileSHA256/iterations:3/real_time"];
    const double theirs = reporter.bytesPerSecond["sha256sum/iterations:3/real_time"];
    if (ours > 0 && theirs > 0)
        std::printf("fileSHA256 %.0f MiB/s, sha256sum %.0f MiB/s, ratio %.2f (target >= 0.95)\n", ours / (1 << 20),
                    theirs / (1 << 20), ours / theirs);
    benchmark::Shutdown();
    return 0;
}
