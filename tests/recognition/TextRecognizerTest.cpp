// Text recognition on images the test paints itself: known sentences in Latin, Chinese
// and Japanese script at the usual sizes, at 1× and 2×, recognised within a small
// character error rate; and the bounds of a recognition: time, size, cancellation,
// missing data.
#include "core/Error.h"
#include "recognition/RecognitionError.h"
#include "recognition/RecognitionLanguages.h"
#include "recognition/TextRecognizer.h"

#include "support/TestEnvironment.h"
#include "support/TextImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using test::TextImages::Sample;

// At most this share of the characters may come out wrong.
constexpr double maximumErrorRate = 0.04;

} // namespace
} // namespace tolvi

namespace tolvi::test::TextImages {
// gtest uses PrintTo to show a Sample in failure messages. It prints only the sample's name, not
// the sample's raw bytes.
void PrintTo(const Sample &sample, std::ostream *out)
{
    *out << sample.name.toStdString();
}
} // namespace tolvi::test::TextImages

namespace tolvi {
namespace {

// gtest accepts only letters, digits and underscores in test names. Dashes become underscores and
// dots are removed; for example, "latin-dark" becomes "latin_dark".
std::string name(const testing::TestParamInfo<Sample> &info)
{
    return QString(info.param.name).replace(QLatin1Char('-'), QLatin1Char('_')).remove(QLatin1Char('.')).toStdString();
}

// The recognizer ends with the test, while the application object still runs: one kept
// to the process's exit could no longer end its engine, whose data would then leak.
class RecognitionSampleTest : public testing::TestWithParam<Sample> {
protected:
    // A member, so each parameterised test gets its own recognizer, destroyed when the test ends.
    TextRecognizer recognizer;
};

TEST_P(RecognitionSampleTest, ReadsThePaintedText)
{
    const Sample &sample = GetParam();
    // Every sample language has data, which RecognitionLanguagesTest checks, so dereferencing the
    // optional is fine here.
    const QStringList data{*RecognitionLanguages::dataName(sample.language)};
    const RecognizedText recognized = test::await(recognizer.recognize(test::TextImages::render(sample), data));
    // The recognised text is compared with the painted text by character error rate, so a few
    // wrong characters still pass.
    const double errors = test::TextImages::characterErrorRate(recognized.text, sample.text);
    EXPECT_LE(errors, maximumErrorRate) << recognized.text.toStdString();
    EXPECT_EQ(recognized.dataNames, data);
    // A correct read must also not come back flagged as low-confidence.
    EXPECT_GE(recognized.confidence, TextRecognizer::lowConfidence);
    EXPECT_FALSE(recognized.text.contains(QLatin1Char('\n'))) << "the two lines of one paragraph are joined";
}

INSTANTIATE_TEST_SUITE_P(Standard, RecognitionSampleTest, testing::ValuesIn(test::TextImages::standardSamples()), name);

// The last field being true asks the renderer for light text on a dark background.
INSTANTIATE_TEST_SUITE_P(
    LightTextOnDark, RecognitionSampleTest,
    testing::Values(
        Sample{QStringLiteral("latin-dark"), QStringLiteral("Settings are saved automatically."), QStringLiteral("en"),
               QStringLiteral("DejaVu Sans"), 14, 1.0, true},
        Sample{QStringLiteral("chinese-dark"), QStringLiteral("设置会自动保存。"), QStringLiteral("zh-Hans"),
               QStringLiteral("WenQuanYi Micro Hei"), 14, 1.0, true}),
    name);

TEST(TextRecognizerTest, AutomaticLanguagesReadMixedScripts)
{
    TextRecognizer recognizer;
    const Sample sample{QStringLiteral("mixed"), QStringLiteral("设置 Settings"), QStringLiteral("auto"),
                        QStringLiteral("WenQuanYi Micro Hei"), 20, 1.0};
    // "auto" with a Chinese interface chooses chi_sim and then eng from the installed data, so
    // both scripts of the mixed line can be read.
    const QStringList data = RecognitionLanguages::choose(QStringLiteral("auto"), {QStringLiteral("zh-Hans")},
                                                          recognizer.installedData());
    const RecognizedText recognized = test::await(recognizer.recognize(test::TextImages::render(sample), data));
    EXPECT_EQ(recognized.text, QStringLiteral("设置 Settings"));
    EXPECT_EQ(recognized.dataNames, (QStringList{QStringLiteral("chi_sim"), QStringLiteral("eng")}));
}

TEST(TextRecognizerTest, AnImageWithoutTextGivesNoText)
{
    TextRecognizer recognizer;
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const RecognizedText recognized = test::await(recognizer.recognize(blank, {QStringLiteral("eng")}));
    EXPECT_TRUE(recognized.text.isEmpty());
    // A blank image yields empty text and zero confidence, not an error.
    EXPECT_EQ(recognized.confidence, 0);
}

TEST(TextRecognizerTest, ALargeImageIsScaledDownAndStillRead)
{
    // Text so large that the image keeps it readable at a quarter of its pixels.
    TextRecognizer recognizer(TextRecognizer::defaultDataDirectory(), {std::chrono::seconds(60), 400'000});
    const Sample sample{QStringLiteral("huge"), QStringLiteral("Good morning"), QStringLiteral("en"),
                        QStringLiteral("DejaVu Sans"), 150, 3.0};
    const QImage image = test::TextImages::render(sample);
    ASSERT_GT(qint64(image.width()) * image.height(), 1'000'000);
    const RecognizedText recognized = test::await(recognizer.recognize(image, {QStringLiteral("eng")}));
    EXPECT_EQ(recognized.text, QStringLiteral("Good morning"));
}

// Many lines: more work than a moment.
QImage page()
{
    // Eighty numbered lines make a page that takes the engine long enough for the timeout and
    // cancellation tests below.
    QStringList lines;
    for (int i = 0; i < 80; ++i)
        lines.append(QStringLiteral("Line %1 of a long page that takes the engine a while to read.").arg(i));
    return test::TextImages::render({QStringLiteral("page"), lines.join(QLatin1Char('\n')), QStringLiteral("en"),
                                     QStringLiteral("DejaVu Sans"), 16, 1.0});
}

TEST(TextRecognizerTest, ARecognitionLongerThanItsTimeEndsAsTimedOut)
{
    // One millisecond allows no time for a whole page, while the pixel limit of 24,000,000 is high
    // enough that size is not what stops it.
    TextRecognizer recognizer(TextRecognizer::defaultDataDirectory(), {std::chrono::milliseconds(1), 24'000'000});
    try {
        test::await(recognizer.recognize(page(), {QStringLiteral("eng")}));
        FAIL() << "a page in a millisecond";
    } catch (const RecognitionError &error) {
        EXPECT_EQ(error.code(), RecognitionError::Code::timedOut);
    }
}

TEST(TextRecognizerTest, CancellingStopsARunningRecognition)
{
    TextRecognizer recognizer;
    // The data is loaded first, so that the cancellation comes while the page is read.
    test::await(recognizer.recognize(test::TextImages::render({QStringLiteral("warm"), QStringLiteral("warm"),
                                                               QStringLiteral("en"), QStringLiteral("DejaVu Sans"), 16, 1.0}),
                                     {QStringLiteral("eng")}));
    // The cancellation fires 100 ms into the event loop that await runs, while the page is being
    // read.
    CancellationSource source;
    QTimer::singleShot(100, [&source] { source.cancel(); });
    EXPECT_THROW(test::await(recognizer.recognize(page(), {QStringLiteral("eng")}, source.token())), CancelledError);
}

TEST(TextRecognizerTest, MissingDataIsNamedByItsPackage)
{
    QTemporaryDir data;
    // The folder holds a link to the English data only, so installedData() sees eng alone.
    ASSERT_TRUE(QFile::link(QDir(TextRecognizer::defaultDataDirectory()).filePath(QStringLiteral("eng.traineddata")),
                            data.filePath(QStringLiteral("eng.traineddata"))));
    TextRecognizer recognizer(data.path());
    EXPECT_EQ(recognizer.installedData(), QStringList{QStringLiteral("eng")});
    try {
        // The missing Chinese data is reported with its package name.
        test::await(recognizer.recognize(page(), {QStringLiteral("chi_sim")}));
        FAIL() << "no Chinese data here";
    } catch (const RecognitionError &error) {
        EXPECT_EQ(error, RecognitionError(RecognitionError::Code::missingLanguageData, QStringLiteral("tesseract-ocr-chi-sim")));
    }
}

TEST(TextRecognizerTest, DataThatDoesNotLoadIsAFailureOfTheEngine)
{
    QTemporaryDir data;
    // A file with the right name but contents that are not language data. Loading it must fail as
    // engineFailed, not as missing data.
    test::writeFile(data.filePath(QStringLiteral("eng.traineddata")), "not language data");
    TextRecognizer recognizer(data.path());
    try {
        test::await(recognizer.recognize(page(), {QStringLiteral("eng")}));
        FAIL() << "the data is no data";
    } catch (const RecognitionError &error) {
        EXPECT_EQ(error.code(), RecognitionError::Code::engineFailed);
    }
}

TEST(TextRecognizerTest, NoImageIsUnreadable)
{
    TextRecognizer recognizer;
    try {
        // A null QImage is refused as unreadable rather than sent to the engine.
        test::await(recognizer.recognize(QImage(), {QStringLiteral("eng")}));
        FAIL();
    } catch (const RecognitionError &error) {
        EXPECT_EQ(error.code(), RecognitionError::Code::unreadableImage);
    }
}

} // namespace
} // namespace tolvi
