/*
 * Drives BenchmarkRunner::run against a scripted engine. The tests check call order, sample phases
 * and ids, input validation, failure handling, timing, memory readings and cancellation, and the
 * built-in sample texts. ScriptedEngine records every prepare and translate call in calls. That
 * record feeds the assertions and also selects each scripted answer. runOn wraps the common call
 * with fixed languages and no callback or cancellation token.
 */
#include "benchmark/BenchmarkRunner.h"

#include "support/TestEnvironment.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::awaitError;

// An engine that answers from a script and records its calls.
class ScriptedEngine final : public TranslationEngine {
public:
    QString name() const override { return QStringLiteral("Scripted"); }
    std::optional<Provenance> provenance() const override { return provenance_; }

    // Records the call before delaying or failing, so a failed or cancelled preparation still
    // leaves one "prepare" entry. The sleep is given an empty token, so it ignores cancellation.
    QCoro::Task<void> prepare(CancellationToken) override
    {
        calls.append(QStringLiteral("prepare"));
        if (prepareDelay.count() > 0)
            co_await sleepFor(prepareDelay, {});
        if (failPreparation)
            throw Error(QStringLiteral("preparation failed"));
    }

    QCoro::Task<QString> translate(QString text, CancellationToken) override
    {
        calls.append(text);
        if (translateDelay.count() > 0)
            co_await sleepFor(translateDelay, {});
        // Counts translations from zero. After one "prepare" entry and this text, calls has size
        // 2, so the first translation gets index 0. Past the scripted answers, the engine echoes
        // the text as " <text> "; the outer spaces show whether the runner keeps translations
        // untrimmed.
        const qsizetype index = calls.size() - 2;
        co_return index < answers.size() ? answers[index] : QStringLiteral(" <") + text + QStringLiteral("> ");
    }

    QStringList calls;
    QStringList answers;
    std::chrono::milliseconds prepareDelay{0};
    std::chrono::milliseconds translateDelay{0};
    bool failPreparation = false;
    // Returned by provenance(); it stays empty unless a test sets it.
    std::optional<Provenance> provenance_;
};

// Passes empty values for the preparation callback and the cancellation token. With an empty
// memory probe, the first ordering test still finds a positive residentBytes on every sample.
BenchmarkReport runOn(ScriptedEngine &engine, const QStringList &texts, int warmRounds,
                      BenchmarkRunner::MemoryProbe memory = {})
{
    return await(BenchmarkRunner::run(engine, QStringLiteral("en"), QStringLiteral("zh-Hans"), texts, warmRounds, {},
                                      {}, std::move(memory)));
}

TEST(BenchmarkRunner, InvalidInputNeverTouchesTheEngine)
{
    // Each case must be refused before prepare runs: no texts, a text of only whitespace, a text
    // of only an ideographic space next to a valid one, and negative warm rounds. Zero warm rounds
    // is accepted, as the one-sample test shows.
    const struct {
        QStringList texts;
        int warmRounds;
    } cases[] = {
        {{}, 0},
        {test::strings({" \n"}), 0},
        {test::strings({"fine", "\u3000"}), 1},
        {test::strings({"fine"}), -1},
    };
    for (const auto &c : cases) {
        ScriptedEngine engine;
        const auto error = awaitError<BenchmarkError>(
            BenchmarkRunner::run(engine, QStringLiteral("en"), QStringLiteral("es"), c.texts, c.warmRounds, {}, {}));
        EXPECT_EQ(error.code(), BenchmarkError::Code::invalidInput);
        EXPECT_EQ(error.description(), QStringLiteral("请输入非空文本，并至少运行一次。"));
        EXPECT_TRUE(engine.calls.isEmpty());
    }
}

TEST(BenchmarkRunner, RunsTheFirstTextThenEveryTextPerWarmRound)
{
    ScriptedEngine engine;
    engine.provenance_ = Provenance{{QStringLiteral("modelAlias"), QStringLiteral("m")}};
    const BenchmarkReport report = runOn(engine, test::strings({" A", "B"}), 3);
    // With texts " A", "B" and 3 warm rounds, the order is prepare, then the first text once as
    // "session-first", then both texts in each round. That makes 1 + 2×3 = 7 translations, with
    // ids 0 to 6 in that order.
    EXPECT_EQ(engine.calls, test::strings({"prepare", " A", " A", "B", " A", "B", " A", "B"}));
    const struct {
        const char *text;
        const char *phase;
    } expected[] = {{" A", "session-first"}, {" A", "warm-1"}, {"B", "warm-1"}, {" A", "warm-2"},
                    {"B", "warm-2"},         {" A", "warm-3"}, {"B", "warm-3"}};
    ASSERT_EQ(report.samples.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(report.samples[i].id, i);
        EXPECT_EQ(report.samples[i].source, QLatin1String(expected[i].text));
        EXPECT_EQ(report.samples[i].phase, QLatin1String(expected[i].phase));
        EXPECT_EQ(report.samples[i].translation, QStringLiteral(" <") + QLatin1String(expected[i].text) + QStringLiteral("> "))
            << "kept untrimmed";
        EXPECT_TRUE(report.samples[i].residentBytes.has_value());
        EXPECT_GT(*report.samples[i].residentBytes, 0u);
    }
    EXPECT_EQ(report.engine, QStringLiteral("Scripted"));
    EXPECT_EQ(report.sourceLanguage, QStringLiteral("en"));
    EXPECT_EQ(report.targetLanguage, QStringLiteral("zh-Hans"));
    EXPECT_EQ(report.provenance, engine.provenance_);
}

TEST(BenchmarkRunner, OneTextWithoutWarmRoundsIsOneSample)
{
    ScriptedEngine engine;
    const BenchmarkReport report = runOn(engine, test::strings({"only"}), 0);
    ASSERT_EQ(report.samples.size(), 1);
    EXPECT_EQ(report.samples[0].phase, QStringLiteral("session-first"));
    EXPECT_EQ(report.provenance, std::nullopt);
}

TEST(BenchmarkRunner, ABlankTranslationFailsTheWholeRun)
{
    ScriptedEngine engine;
    // The third answer is blank once whitespace is ignored. The calls are prepare, A
    // (session-first), then A and B (warm-1). The blank answer for B ends the run with an error,
    // so warm-2 never starts.
    engine.answers = test::strings({"a", "a", " \n "});
    const auto error = awaitError<BenchmarkError>(BenchmarkRunner::run(
        engine, QStringLiteral("en"), QStringLiteral("es"), test::strings({"A", "B"}), 3, {}, {}));
    EXPECT_EQ(error.code(), BenchmarkError::Code::emptyTranslation);
    EXPECT_EQ(error.description(), QStringLiteral("引擎返回了空译文，未生成成功报告。"));
    EXPECT_EQ(engine.calls.size(), 4) << "stops at the blank answer";
}

TEST(BenchmarkRunner, AFailedPreparationSkipsTranslationAndTheCallback)
{
    ScriptedEngine engine;
    engine.failPreparation = true;
    bool prepared = false;
    const auto error = awaitError<Error>(BenchmarkRunner::run(engine, QStringLiteral("en"), QStringLiteral("es"),
                                                              test::strings({"A"}), 0, [&] { prepared = true; }, {}));
    EXPECT_EQ(error.description(), QStringLiteral("preparation failed"));
    EXPECT_FALSE(prepared);
    EXPECT_EQ(engine.calls, test::strings({"prepare"}));
}

TEST(BenchmarkRunner, TimesPreparationAndTranslationsAndDatesTheEnd)
{
    ScriptedEngine engine;
    engine.prepareDelay = 120ms;
    engine.translateDelay = 30ms;
    int preparedCalls = 0;
    const QDateTime started = QDateTime::currentDateTimeUtc();
    const BenchmarkReport report = await(BenchmarkRunner::run(
        engine, QStringLiteral("en"), QStringLiteral("es"), test::strings({"A"}), 1, [&] { ++preparedCalls; }, {}));
    EXPECT_EQ(preparedCalls, 1);
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(report.preparationMilliseconds, 110.0);
    // Shows that durations are not rounded to whole milliseconds.
    EXPECT_NE(report.preparationMilliseconds, std::floor(report.preparationMilliseconds)) << "full resolution";
    for (const auto &sample : report.samples)
        EXPECT_GE(sample.milliseconds, 25.0);
    // createdAt is taken at the end: at least 120 ms of preparation plus two 30 ms translations,
    // 180 ms in all, checked with slack as 160.
    EXPECT_GE(report.createdAt.toMSecsSinceEpoch(), started.toMSecsSinceEpoch() + 160);
}

TEST(BenchmarkRunner, AFailedMemoryReadingLeavesOnlyThatSampleWithout)
{
    ScriptedEngine engine;
    int reading = 0;
    // The probe is read once per sample, in order, and only the second reading fails. Only sample
    // 1 loses residentBytes; the run goes on and its neighbours keep theirs.
    const BenchmarkReport report = runOn(engine, test::strings({"A", "B"}), 1, [&]() -> std::optional<quint64> {
        return ++reading == 2 ? std::nullopt : std::optional<quint64>(4096);
    });
    ASSERT_EQ(report.samples.size(), 3);
    EXPECT_EQ(report.samples[0].residentBytes, 4096u);
    EXPECT_EQ(report.samples[1].residentBytes, std::nullopt);
    EXPECT_EQ(report.samples[2].residentBytes, 4096u);
}

TEST(BenchmarkRunner, CancellationDuringPreparationEndsBeforeTheFirstTranslation)
{
    ScriptedEngine engine;
    engine.prepareDelay = 100ms;
    CancellationSource source;
    // Cancel fires at 20 ms, during the 100 ms preparation sleep, which ignores the token. The run
    // ends with CancelledError before any translation.
    QTimer::singleShot(20ms, [&] { source.cancel(); });
    awaitError<CancelledError>(BenchmarkRunner::run(engine, QStringLiteral("en"), QStringLiteral("es"),
                                                    test::strings({"A"}), 0, {}, source.token()));
    EXPECT_EQ(engine.calls, test::strings({"prepare"})) << "preparation finished, nothing was translated";
}

TEST(BenchmarkRunner, SampleTexts)
{
    // For "en", the first text is the English sentence and the last is 270 UTF-8 bytes. Any other
    // code, including "auto" and upper-case "EN", gets the Chinese list. Its last text is 92
    // UTF-16 units and 276 bytes, so every character takes three bytes.
    EXPECT_EQ(BenchmarkRunner::sampleTexts(QStringLiteral("en")).first(), QStringLiteral("Where is the nearest train station?"));
    EXPECT_EQ(BenchmarkRunner::sampleTexts(QStringLiteral("en")).last().toUtf8().size(), 270);
    for (const char *code : {"zh-Hans", "fr", "auto", "EN"}) {
        const QStringList chinese = BenchmarkRunner::sampleTexts(QString::fromLatin1(code));
        EXPECT_EQ(chinese.first(), QStringLiteral("最近的火车站在哪里？")) << code;
        EXPECT_EQ(chinese.last().toUtf8().size(), 276);
        EXPECT_EQ(chinese.last().size(), 92);
    }
}

} // namespace
} // namespace tolvi
