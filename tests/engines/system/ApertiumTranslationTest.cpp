/*
 * Tests the Apertium translation service: escaping for its stream format, which language pairs
 * count as installed or only supported, translation through a kept pipeline and through one
 * process per call, source detection, and the error texts for pairs it cannot serve.
 * SystemTranslationEngine wraps a session from the service, and await or awaitError drives each
 * coroutine to its result. The StagedPipeline tests point the service at a temporary modes folder
 * whose en to es mode runs a test program, to check start sharing, restart after failure and
 * cancellation; the remaining tests use the system modes folder.
 */
#include "core/Error.h"
#include "engines/system/SystemTranslationEngine.h"
#include "platform/ApertiumTranslation.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

namespace tolvi {
namespace {

using Availability = SystemTranslationService::Availability;
using test::await;
using test::awaitError;

// An English sentence whose Spanish translation is expected to contain tren.
const QString station = QStringLiteral("Where is the nearest train station?");

// escape puts a backslash before each reserved character and wraps a line break or tab in
// brackets, so line\nnext becomes line[\n]next; unescape must give back the original text,
// non-Latin characters included.
TEST(ApertiumStream, EscapesWhatTheStreamFormatReserves)
{
    const struct {
        const char *text;
        const char *stream;
    } cases[] = {
        {"plain text", "plain text"},
        {"1/2 [a] ^b$ <c> @d \\e {f}", "1\\/2 \\[a\\] \\^b\\$ \\<c\\> \\@d \\\\e \\{f\\}"},
        {"line\nnext\tcell", "line[\n]next[\t]cell"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApertiumStream::escape(QString::fromUtf8(c.text)), QString::fromUtf8(c.stream)) << c.text;
    // A NUL would end the segment early in the null-flush stream.
    EXPECT_EQ(ApertiumStream::escape(QStringLiteral("nul") + QChar::Null + QStringLiteral("gone")), QStringLiteral("nulgone"));
    for (const char *text : {"plain", "1/2 [a] ^b$ <c> @d \\e {f}", "line\nnext\tcell", "ünïcödé 你好"})
        EXPECT_EQ(ApertiumStream::unescape(ApertiumStream::escape(QString::fromUtf8(text))), QString::fromUtf8(text));
}

// The system modes folder has English to Spanish both ways; a pair with no mode, or with one
// language on both sides, is unsupported.
TEST(ApertiumTranslation, KnowsWhichPairsExistAndWhichAreInstalled)
{
    ApertiumTranslationService service;
    EXPECT_EQ(service.availability(QStringLiteral("en"), QStringLiteral("es")), Availability::installed);
    EXPECT_EQ(service.availability(QStringLiteral("es"), QStringLiteral("en")), Availability::installed);
    EXPECT_EQ(service.availability(QStringLiteral("en"), QStringLiteral("zh-Hans")), Availability::unsupported);
    EXPECT_EQ(service.availability(QStringLiteral("en"), QStringLiteral("en")), Availability::unsupported);
    // The source language comes from the text itself, so the English sentence gives the same
    // answer as en to es.
    EXPECT_EQ(service.availabilityForText(station, QStringLiteral("es")), Availability::installed);
    const QStringList languages = service.supportedLanguages();
    for (const char *code : {"en", "es", "pt", "fr", "it", "ru", "uk", "hi", "ur", "id", "ms"})
        EXPECT_TRUE(languages.contains(QLatin1String(code))) << code;
    EXPECT_FALSE(languages.contains(QStringLiteral("zh-Hans")));

    // With an empty modes folder the known pair drops from installed to supported.
    QTemporaryDir emptyModes;
    ApertiumTranslationService bare(emptyModes.path());
    EXPECT_EQ(bare.availability(QStringLiteral("en"), QStringLiteral("es")), Availability::supported);
}

// The same checks run once with a kept pipeline and once with a process for each call.
TEST(ApertiumTranslation, TranslatesThroughAKeptPipelineAndPerCall)
{
    for (const bool keepPipelines : {true, false}) {
        ApertiumTranslationService service(QStringLiteral("/usr/share/apertium/modes"), Cld2LanguageDetector::shared(),
                                           keepPipelines);
        SystemTranslationEngine engine(service.session(QStringLiteral("en"), QStringLiteral("es")));
        await(engine.prepare({}));
        const QString first = await(engine.translate(station, {}));
        EXPECT_TRUE(first.contains(QStringLiteral("tren"))) << first.toStdString();
        // The newline the pipeline ends its output with is removed from the result.
        EXPECT_FALSE(first.endsWith(QLatin1Char('\n')));
        // Reserved characters and line breaks survive the stream format.
        const QString marked = await(engine.translate(QStringLiteral("Pay 1/2 [now].\nThank you."), {}));
        EXPECT_TRUE(marked.contains(QStringLiteral("1/2"))) << marked.toStdString();
        EXPECT_TRUE(marked.contains(QStringLiteral("[")) && marked.contains(QLatin1Char('\n'))) << marked.toStdString();
        // Repeating the first text must give the same result in both modes.
        EXPECT_EQ(await(engine.translate(station, {})), first) << "deterministic";
    }
}

// A session without a source detects it for each text; digits name no language and end in a
// PlatformError.
TEST(ApertiumTranslation, DetectsTheSourceWhenTheSessionHasNone)
{
    ApertiumTranslationService service;
    SystemTranslationEngine engine(service.session(std::nullopt, QStringLiteral("es")));
    await(engine.prepare({}));
    EXPECT_TRUE(await(engine.translate(station, {})).contains(QStringLiteral("tren")));
    EXPECT_EQ(awaitError<PlatformError>(engine.translate(QStringLiteral("12345"), {})).description(),
              QStringLiteral("Apertium could not tell which language the text is in."));
}

TEST(ApertiumTranslation, ExplainsPairsItCannotTranslate)
{
    ApertiumTranslationService service;
    SystemTranslationEngine chinese(service.session(QStringLiteral("en"), QStringLiteral("zh-Hans")));
    EXPECT_EQ(awaitError<PlatformError>(chinese.prepare({})).description(),
              QStringLiteral("Apertium cannot translate from English to Chinese: no language pair joins them."));

    // The pair is known but its mode is absent here, so the message names the package to install
    // rather than calling the pair impossible.
    QTemporaryDir emptyModes;
    ApertiumTranslationService bare(emptyModes.path());
    SystemTranslationEngine spanish(bare.session(QStringLiteral("en"), QStringLiteral("es")));
    EXPECT_EQ(awaitError<PlatformError>(spanish.prepare({})).description(),
              QStringLiteral("The Apertium language pair English → Spanish is not installed. Install the Debian "
                             "package apertium-eng-spa."));
}

// Starts every translation at once and collects the results in order.
QCoro::Task<QStringList> translateAll(ApertiumTranslationService &service, QList<std::pair<QString, QString>> requests)
{
    // Every task is created before any is awaited, so all requests are queued together; awaiting
    // them in order keeps each result beside its request.
    std::vector<QCoro::Task<QString>> running;
    for (const auto &[source, text] : requests) {
        // en is translated to es, and any other source to en.
        const QString target = source == QLatin1String("en") ? QStringLiteral("es") : QStringLiteral("en");
        running.push_back(service.translate(service.pair(source, target), text, {}));
    }
    QStringList results;
    for (auto &task : running)
        results.append(co_await std::move(task));
    co_return results;
}

// Twenty sentences alternate between the en to es and the es to en pair; each result given
// concurrently must equal what a second service gives for that sentence alone, and must keep its
// house number.
TEST(ApertiumTranslation, ConcurrentTranslationsOfTwoPairsEachGetTheirOwnResult)
{
    QList<std::pair<QString, QString>> requests;
    for (int i = 0; i < 10; ++i) {
        requests.append({QStringLiteral("en"), QStringLiteral("The house number %1 is red.").arg(i)});
        requests.append({QStringLiteral("es"), QStringLiteral("La casa número %1 es azul.").arg(i)});
    }
    // Every request is made before either pipeline has started.
    ApertiumTranslationService service;
    const QStringList together = await(translateAll(service, requests));

    // A second service translating one request at a time supplies the reference results.
    ApertiumTranslationService alone;
    ASSERT_EQ(together.size(), requests.size());
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const auto &[source, text] = requests[i];
        const QString target = source == QLatin1String("en") ? QStringLiteral("es") : QStringLiteral("en");
        EXPECT_EQ(together[i], await(alone.translate(alone.pair(source, target), text, {}))) << text.toStdString();
        // Requests come in twos, so request 7 carries number 7 / 2 = 3.
        EXPECT_TRUE(together[i].contains(QString::number(i / 2))) << together[i].toStdString();
    }
}

// An English–Spanish "pair" whose pipeline is tests/support/apertium-stage, which
// answers in capitals, can be made slow, to hang or to die, and logs its starts.
class StagedPipeline : public testing::Test {
public:
    // The mode file is named for the en to es pair, so the service finds that pair in this folder
    // and runs the line inside it, with the start log's path as its argument.
    void SetUp() override
    {
        ASSERT_TRUE(modes_.isValid());
        test::writeFile(modes_.filePath(QStringLiteral("eng-spa.mode")),
                        QByteArray(TOLVI_APERTIUM_STAGE " '") + QFile::encodeName(startLog()) + "'\n");
    }

    QString startLog() const { return modes_.filePath(QStringLiteral("starts.log")); }
    // Counts each start in the log, read again on every call.
    qsizetype starts() const { return test::readFile(startLog()).count("start"); }
    // Looks through /proc for a process whose command line holds this fixture's log path, which
    // lies in its own temporary folder, and gives the first one found.
    std::optional<pid_t> stageProcess() const
    {
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QByteArray command = test::readFile(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (command.contains(QFile::encodeName(startLog())))
                return pid.toInt();
        }
        return std::nullopt;
    }
    // Every call goes to the en to es pair, the one the mode file serves.
    QCoro::Task<QString> translate(const QString &text, CancellationToken token = {})
    {
        return service_.translate(service_.pair(QStringLiteral("en"), QStringLiteral("es")), text, token);
    }

protected:
    // Declared before service_, so the folder exists when the service is built from its path.
    QTemporaryDir modes_;
    // Long enough for a loaded machine to start the stage (a Python program) and answer a
    // slow segment; only a hanging stage outlasts it.
    ApertiumTranslationService service_{modes_.path(), Cld2LanguageDetector::shared(), true, std::chrono::seconds(5)};
};

// Five requests are made together, one of them slow, and each gets its own answer in order, while
// the log shows a single start.
TEST_F(StagedPipeline, EveryoneWaitingSharesOneStart)
{
    std::vector<QCoro::Task<QString>> running;
    for (const char *text : {"one", "slow two", "three", "four", "five"})
        running.push_back(translate(QString::fromLatin1(text)));
    const QStringList expected{QStringLiteral("ONE"), QStringLiteral("SLOW TWO"), QStringLiteral("THREE"),
                               QStringLiteral("FOUR"), QStringLiteral("FIVE")};
    for (std::size_t i = 0; i < running.size(); ++i)
        EXPECT_EQ(await(std::move(running[i])), expected[qsizetype(i)]);
    EXPECT_EQ(starts(), 1);
}

// For each way the pipeline can end, the running call and the one queued behind it both fail with
// the same message, and the next call starts exactly one new pipeline.
TEST_F(StagedPipeline, APipelineThatEndsFailsItsCallersAndTheNextCallRestartsIt)
{
    const struct {
        const char *how;
        const char *text;
        std::function<void(StagedPipeline &)> end;
        const char *message;
    } cases[] = {
        {"killed mid-run", "slow killed", [](StagedPipeline &staged) {
             // Waits until the stage shows up in /proc, then kills it while the slow segment is
             // still running.
             ASSERT_TRUE(test::waitUntil([&] { return staged.stageProcess().has_value(); }));
             ::kill(*staged.stageProcess(), SIGKILL);
         },
         "Apertium stopped while translating."},
        {"dies on its input", "die", [](StagedPipeline &) {}, "Apertium stopped while translating."},
        {"hangs", "hang", [](StagedPipeline &) {}, "Apertium stopped answering and was stopped."},
    };
    // The first call starts the pipeline, so each case begins with one running.
    ASSERT_EQ(await(translate(QStringLiteral("first"))), QStringLiteral("FIRST"));
    for (const auto &c : cases) {
        const qsizetype startsBefore = starts();
        auto ended = translate(QString::fromLatin1(c.text));
        auto queued = translate(QStringLiteral("queued behind it"));
        // Only the killed case acts from outside here; in the other two the text sent makes the
        // stage end.
        c.end(*this);
        EXPECT_EQ(awaitError<PlatformError>(std::move(ended)).description(), QString::fromLatin1(c.message)) << c.how;
        EXPECT_EQ(awaitError<PlatformError>(std::move(queued)).description(), QString::fromLatin1(c.message)) << c.how;
        EXPECT_EQ(await(translate(QStringLiteral("again"))), QStringLiteral("AGAIN")) << c.how;
        EXPECT_EQ(starts(), startsBefore + 1) << c.how;
    }
}

// Cancelling the slow first call after 50 ms ends it with a CancelledError, while the second call,
// queued on the same pipeline, still gets its answer.
TEST_F(StagedPipeline, CancellationEndsAWaitingTranslationAndOnlyItsOwn)
{
    CancellationSource source;
    auto cancelled = translate(QStringLiteral("slow first"), source.token());
    auto second = translate(QStringLiteral("second"));
    QTimer::singleShot(50, [&source] { source.cancel(); });
    awaitError<CancelledError>(std::move(cancelled));
    // The abandoned answer still comes out of the pipeline and goes to nobody.
    EXPECT_EQ(await(std::move(second)), QStringLiteral("SECOND"));
    EXPECT_EQ(await(translate(QStringLiteral("third"))), QStringLiteral("THIRD"));
    // One start in all: cancellation does not end the pipeline.
    EXPECT_EQ(starts(), 1);
}

// With PATH set to an empty folder, no program can be found: the message names
// apertium-wblank-mode with a kept pipeline and apertium without, and ends with the package to
// install.
TEST(ApertiumTranslation, MissingApertiumProgramsAreErrors)
{
    QTemporaryDir emptyPath;
    for (const bool keepPipelines : {true, false}) {
        // Not a test of the answer's deadline: a loaded machine may start the pipelines slowly.
        ApertiumTranslationService service(QStringLiteral("/usr/share/apertium/modes"), Cld2LanguageDetector::shared(),
                                           keepPipelines, std::chrono::seconds(60));
        // PATH is saved here and put back straight after the failing call, so the retry below
        // finds the programs again.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyPath.path()));
        const QString error =
            awaitError<PlatformError>(service.translate(service.pair(QStringLiteral("en"), QStringLiteral("es")), station, {}))
                .description();
        qputenv("PATH", path);
        EXPECT_TRUE(error.startsWith(keepPipelines ? QStringLiteral("Cannot run apertium-wblank-mode: ")
                                                   : QStringLiteral("Cannot run apertium: ")))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(QStringLiteral("Install the Debian package apertium."))) << error.toStdString();
        // With the programs back, the next call works.
        EXPECT_TRUE(await(service.translate(service.pair(QStringLiteral("en"), QStringLiteral("es")), station, {}))
                        .contains(QStringLiteral("tren")));
    }
}

} // namespace
} // namespace tolvi
