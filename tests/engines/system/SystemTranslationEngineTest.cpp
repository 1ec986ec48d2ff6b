/*
 * Tests SystemTranslationEngine through a fake session that writes each preparation and each text
 * it is asked to translate into a SessionLog owned by the test. The engine takes ownership of the
 * session, and the test reads the log after awaiting the engine's calls. Together the tests pin
 * these behaviours: the engine's fixed name and empty provenance; preparation only for a session
 * with a fixed source language, repeated on every call; and texts, padded results and preparation
 * errors passed through untouched.
 */
#include "core/Error.h"
#include "engines/system/SystemTranslationEngine.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using test::await;
using test::awaitError;

// What one RecordingSession saw; it must outlive the engine that owns the session.
struct SessionLog {
    int preparations = 0;
    QStringList texts;
};

class RecordingSession final : public SystemTranslationSession {
public:
    // A source of nullopt stands for a session that detects the language, and a code such as "es"
    // for one with a fixed pair.
    RecordingSession(SessionLog &log, std::optional<QString> source, bool failPreparation = false)
        : log_(log)
        , source_(std::move(source))
        , failPreparation_(failPreparation)
    {
    }
    std::optional<QString> sourceLanguage() const override { return source_; }
    QCoro::Task<void> prepareTranslation(CancellationToken) override
    {
        // Counted before the throw, so a failing preparation still shows as one call.
        ++log_.preparations;
        if (failPreparation_)
            throw PlatformError(QStringLiteral("The pair is not installed."));
        co_return;
    }
    QCoro::Task<QString> translate(QString text, CancellationToken) override
    {
        log_.texts.append(text);
        // Pads each result, two spaces before and one after, so a test can see that the engine
        // trims nothing: "Hola" comes back as "  Hola ", and "blank" as three spaces.
        co_return text == QLatin1String("blank") ? QStringLiteral("   ") : QStringLiteral("  ") + text + QStringLiteral(" ");
    }

private:
    SessionLog &log_;
    std::optional<QString> source_;
    bool failPreparation_;
};

TEST(SystemTranslationEngine, IsNamedApertiumWithoutProvenance)
{
    SessionLog log;
    const SystemTranslationEngine engine(std::make_unique<RecordingSession>(log, std::nullopt));
    EXPECT_EQ(engine.name(), QStringLiteral("Apertium"));
    EXPECT_EQ(engine.provenance(), std::nullopt);
}

TEST(SystemTranslationEngine, PreparesOnlyAFixedSourceAndEachTime)
{
    SessionLog detecting;
    SystemTranslationEngine automatic(std::make_unique<RecordingSession>(detecting, std::nullopt));
    await(automatic.prepare({}));
    // With no fixed source, prepare finishes without calling the session, yet translation still
    // works.
    EXPECT_EQ(detecting.preparations, 0);
    EXPECT_EQ(await(automatic.translate(QStringLiteral("Hola"), {})), QStringLiteral("  Hola "));

    SessionLog fixed;
    SystemTranslationEngine engine(std::make_unique<RecordingSession>(fixed, QStringLiteral("es")));
    await(engine.prepare({}));
    await(engine.prepare({}));
    // Two calls give two preparations: the engine does not remember that one already succeeded.
    EXPECT_EQ(fixed.preparations, 2);
}

TEST(SystemTranslationEngine, PassesTextsResultsAndFailuresThroughUnchanged)
{
    SessionLog log;
    SystemTranslationEngine engine(std::make_unique<RecordingSession>(log, QStringLiteral("es"), true));
    EXPECT_EQ(awaitError<PlatformError>(engine.prepare({})).description(), QStringLiteral("The pair is not installed."));
    // " \n" is sent as it is and comes back padded: "  " + " \n" + " " = "   \n ".
    EXPECT_EQ(await(engine.translate(QStringLiteral(" \n"), {})), QStringLiteral("   \n ")) << "even blank text goes through";
    EXPECT_EQ(await(engine.translate(QStringLiteral("blank"), {})), QStringLiteral("   "));
    EXPECT_EQ(log.texts, test::strings({" \n", "blank"}));
}

} // namespace
} // namespace tolvi
