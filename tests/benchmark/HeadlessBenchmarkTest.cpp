// The headless benchmark end to end: the real application as a child process, without
// a display, against the stand-in server on the local model's port.
#include "benchmark/HeadlessBenchmark.h"

#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// Exit status and captured output of one application run; status stays -1 unless a run sets it.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

class HeadlessBenchmarkTest : public testing::Test {
protected:
    // Creates the runtime folder under the temporary XDG data home, where startLocalServer writes
    // the key and the runtime description.
    void SetUp() override { QDir().mkpath(runtimeFolder()); }

    QString runtimeFolder() const { return home.filePath(QStringLiteral("data/Tolvi/runtime")); }

    // Starts the built application with DISPLAY and WAYLAND_DISPLAY removed and the XDG data,
    // config and runtime folders pointed at temporary folders, so each run sees only this test's
    // files. Relative paths in the arguments resolve against work.
    Outcome runApplication(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work.path());
        process.start(QStringLiteral(TOLVI_APPLICATION), arguments);
        // A run that has not finished within 60 s is recorded as a failure.
        EXPECT_TRUE(process.waitForFinished(60'000)) << "the run ends the process";
        // Only the last line of standard error is the benchmark's; Qt may warn before it.
        const QStringList errors = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        // Splitting on '\n' leaves an empty last entry when the text ends with a newline. The
        // entry before it is therefore the last line, returned with its newline. Text with no
        // newline comes back whole.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                errors.size() > 1 ? errors[errors.size() - 2] + QLatin1Char('\n') : errors.last()};
    }

    // A stand-in server on the local model's port whose key the application finds.
    std::unique_ptr<test::StandInServer> startLocalServer(const QStringList &flags = {})
    {
        auto server = std::make_unique<test::StandInServer>(flags, QStringLiteral("hy-mt2-1.8b-q4"), 18089);
        test::writeFile(QDir(runtimeFolder()).filePath(QStringLiteral("hymt-runtime.key")), server->key().toUtf8() + '\n');
        test::writeFile(QDir(runtimeFolder()).filePath(QStringLiteral("hymt-runtime.json")),
                        R"({"modelAlias":"hy-mt2-1.8b-q4","backend":"CPU-only build"})");
        return server;
    }

    QTemporaryDir home;
    QTemporaryDir work;
    QTemporaryDir runtimeDirectory;
};

TEST_F(HeadlessBenchmarkTest, MeasuresBothDirectionsWithTheLocalModel)
{
    const auto server = startLocalServer();
    const Outcome outcome = runApplication({QStringLiteral("--hymt"), QStringLiteral("--benchmark-output"),
                                            QStringLiteral("reports/out.json")});
    // The relative path resolves against the working folder, which lacks "reports".
    EXPECT_EQ(outcome.status, 1);
    // The first run fails: status 1, a BENCHMARK_FAILED line on standard error, nothing on
    // standard output, and nothing left in the work folder.
    EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("BENCHMARK_FAILED "))) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
    EXPECT_TRUE(QDir(work.path()).isEmpty());

    QDir(work.path()).mkpath(QStringLiteral("reports"));
    // Taken now so the final count covers only the second run's requests.
    const qsizetype earlierRequests = server->requests().size();
    // The arguments come in a different order from the first run, so the switches are read
    // regardless of position. The output path is printed as given, not resolved.
    const Outcome success = runApplication({QStringLiteral("--benchmark-output"), QStringLiteral("reports/out.json"),
                                            QStringLiteral("--hymt")});
    EXPECT_EQ(success.status, 0) << success.err.toStdString();
    EXPECT_EQ(success.out, QStringLiteral("BENCHMARK_OK reports/out.json\n")) << "printed as given";

    QFile file(work.filePath(QStringLiteral("reports/out.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The report file ends without a trailing newline.
    EXPECT_FALSE(bytes.endsWith('\n'));
    const QJsonArray reports = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(reports.size(), 2);
    // Both directions run in this order: English to Chinese, then Chinese to English.
    const char *directions[][2] = {{"en", "zh-Hans"}, {"zh-Hans", "en"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject report = reports[i].toObject();
        EXPECT_EQ(report.value(QStringLiteral("sourceLanguage")), QLatin1String(directions[i][0]));
        EXPECT_EQ(report.value(QStringLiteral("targetLanguage")), QLatin1String(directions[i][1]));
        EXPECT_EQ(report.value(QStringLiteral("engine")), QStringLiteral("Hy-MT2 1.8B Q4_K_M (1.13 GB)"));
        EXPECT_EQ(report.value(QStringLiteral("provenance")).toObject().value(QStringLiteral("backend")),
                  QStringLiteral("CPU-only build"));
        const QJsonArray samples = report.value(QStringLiteral("samples")).toArray();
        ASSERT_EQ(samples.size(), 7);
        for (int id = 0; id < 7; ++id)
            EXPECT_EQ(samples[id].toObject().value(QStringLiteral("id")).toInt(), id);
    }
    // Each direction makes 2 setup requests and 7 completions, one per sample: 2 × (2 + 7) = 18.
    EXPECT_EQ(server->requests().size() - earlierRequests, 2 * (2 + 7))
        << "health and models, then seven completions per direction";
}

TEST_F(HeadlessBenchmarkTest, AnEngineFailureEndsTheRunWithoutAFile)
{
    const auto server = startLocalServer({QStringLiteral("--standin-finish-reason"), QStringLiteral("length")});
    const Outcome outcome = runApplication({QStringLiteral("--benchmark-output"), QStringLiteral("out.json"),
                                            QStringLiteral("--hymt")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, QStringLiteral("BENCHMARK_FAILED 模型未正常结束输出，可能达到长度限制；未记录为成功翻译。\n"));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("out.json"))));
    // Health, models and the one failing completion make 3 requests; the run stops there.
    EXPECT_EQ(server->requests().size(), 3) << "the second direction is never attempted";
}

TEST_F(HeadlessBenchmarkTest, TheSystemEngineRefusesEnglishChineseAtOnce)
{
    // Without --hymt the system engine is used. It refuses English to Chinese, and no file is
    // written.
    const Outcome outcome = runApplication({QStringLiteral("--benchmark-output"), QStringLiteral("out.json")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              QStringLiteral("BENCHMARK_FAILED Apertium cannot translate from English to Chinese: no language pair "
                             "joins them.\n"));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("out.json"))));
}

TEST_F(HeadlessBenchmarkTest, TheSwitchAsLastArgumentStartsTheApplicationNormally)
{
    // With --benchmark-output as the last argument and no path after it, the ordinary application
    // starts on the offscreen platform. It must still be running after 1.5 s with nothing on
    // standard output, and is then killed.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVI_APPLICATION), {QStringLiteral("--hymt"), QStringLiteral("--benchmark-output")});
    EXPECT_FALSE(process.waitForFinished(1500)) << "still running";
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    process.kill();
    process.waitForFinished();
}

// options returns nothing without the switch, or when no path follows it. --hymt selects the local
// model; without it useLocalModel is false.
TEST(HeadlessBenchmarkOptions, ReadTheCommandLine)
{
    using HeadlessBenchmark::options;
    EXPECT_EQ(options(test::strings({"tolvi"})).has_value(), false);
    EXPECT_EQ(options(test::strings({"tolvi", "--benchmark-output"})).has_value(), false);
    const auto system = options(test::strings({"tolvi", "--benchmark-output", "a/b.json"}));
    ASSERT_TRUE(system);
    EXPECT_EQ(system->outputPath, QStringLiteral("a/b.json"));
    EXPECT_FALSE(system->useLocalModel);
    const auto local = options(test::strings({"tolvi", "--hymt", "--benchmark-output", "x"}));
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->useLocalModel);
}

} // namespace
} // namespace tolvi
