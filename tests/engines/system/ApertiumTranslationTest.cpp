#include "core/Error.h"
#include "engines/system/SystemTranslationEngine.h"
#include "platform/ApertiumTranslation.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Availability = SystemTranslationService::Availability;
using test::await;
using test::awaitError;

const QString station = QStringLiteral("Where is the nearest train station?");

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

TEST(ApertiumTranslation, KnowsWhichPairsExistAndWhichAreInstalled)
{
    ApertiumTranslationService service;
    EXPECT_EQ(service.availability(QStringLiteral("en"), QStringLiteral("es")), Availability::installed);
    EXPECT_EQ(service.availability(QStringLiteral("es"), QStringLiteral("en")), Availability::installed);
    EXPECT_EQ(service.availability(QStringLiteral("en"), QStringLiteral("zh-Hans")), Availability::unsupported);
    EXPECT_EQ(service.availability(QStringLiteral("en"), QStringLiteral("en")), Availability::unsupported);
    EXPECT_EQ(service.availabilityForText(station, QStringLiteral("es")), Availability::installed);
    const QStringList languages = service.supportedLanguages();
    for (const char *code : {"en", "es", "pt", "fr", "it", "ru", "uk", "hi", "ur", "id", "ms"})
        EXPECT_TRUE(languages.contains(QLatin1String(code))) << code;
    EXPECT_FALSE(languages.contains(QStringLiteral("zh-Hans")));

    QTemporaryDir emptyModes;
    ApertiumTranslationService bare(emptyModes.path());
    EXPECT_EQ(bare.availability(QStringLiteral("en"), QStringLiteral("es")), Availability::supported);
}

TEST(ApertiumTranslation, TranslatesThroughAKeptPipelineAndPerCall)
{
    for (const bool keepPipelines : {true, false}) {
        ApertiumTranslationService service(QStringLiteral("/usr/share/apertium/modes"), Cld2LanguageDetector::shared(),
                                           keepPipelines);
        SystemTranslationEngine engine(service.session(QStringLiteral("en"), QStringLiteral("es")));
        await(engine.prepare({}));
        const QString first = await(engine.translate(station, {}));
        EXPECT_TRUE(first.contains(QStringLiteral("tren"))) << first.toStdString();
        EXPECT_FALSE(first.endsWith(QLatin1Char('\n')));
        // Reserved characters and line breaks survive the stream format.
        const QString marked = await(engine.translate(QStringLiteral("Pay 1/2 [now].\nThank you."), {}));
        EXPECT_TRUE(marked.contains(QStringLiteral("1/2"))) << marked.toStdString();
        EXPECT_TRUE(marked.contains(QStringLiteral("[")) && marked.contains(QLatin1Char('\n'))) << marked.toStdString();
        EXPECT_EQ(await(engine.translate(station, {})), first) << "deterministic";
    }
}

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

    QTemporaryDir emptyModes;
    ApertiumTranslationService bare(emptyModes.path());
    SystemTranslationEngine spanish(bare.session(QStringLiteral("en"), QStringLiteral("es")));
    EXPECT_EQ(awaitError<PlatformError>(spanish.prepare({})).description(),
              QStringLiteral("The Apertium language pair English → Spanish is not installed. Install the Debian "
                             "package apertium-eng-spa."));
}

TEST(ApertiumTranslation, CancellationEndsAWaitingTranslation)
{
    ApertiumTranslationService service;
    SystemTranslationEngine engine(service.session(QStringLiteral("en"), QStringLiteral("es")));
    await(engine.prepare({}));
    CancellationSource source;
    source.cancel();
    awaitError<CancelledError>(engine.translate(station, source.token()));
    // The pipeline stays usable.
    EXPECT_TRUE(await(engine.translate(station, {})).contains(QStringLiteral("tren")));
}

} // namespace
} // namespace tolvi
