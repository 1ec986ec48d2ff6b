// Which language data a recognition uses, and the package that brings missing data.
#include "core/TranslationLanguages.h"
#include "recognition/RecognitionError.h"
#include "recognition/RecognitionLanguages.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// The language data shared by the choice cases. Korean and German are deliberately absent.
const QStringList installed{QStringLiteral("chi_sim"), QStringLiteral("eng"), QStringLiteral("jpn"),
                            QStringLiteral("spa"), QStringLiteral("fil")};

TEST(RecognitionLanguagesTest, EveryCatalogueLanguageHasDataWithADebianPackage)
{
    // Each catalogue language must map to a data name, and that data name must map back to the
    // same language code.
    for (const TranslationLanguage &language : TranslationLanguages::all()) {
        const std::optional<QString> data = RecognitionLanguages::dataName(language.code);
        ASSERT_TRUE(data.has_value()) << language.code.toStdString();
        EXPECT_EQ(RecognitionLanguages::code(*data), language.code);
    }
    EXPECT_EQ(RecognitionLanguages::debianPackage(QStringLiteral("chi_sim")), QStringLiteral("tesseract-ocr-chi-sim"));
    EXPECT_EQ(RecognitionLanguages::debianPackage(QStringLiteral("eng")), QStringLiteral("tesseract-ocr-eng"));
    // Tagalog's code maps to the fil data.
    EXPECT_EQ(RecognitionLanguages::dataName(QStringLiteral("tl")), QStringLiteral("fil"));
    // "auto" names no single language, so it has no data name.
    EXPECT_FALSE(RecognitionLanguages::dataName(QStringLiteral("auto")).has_value());
}

// One choice case: a name for the test, the source language, the preferred languages, and the data
// names expected.
struct Choice {
    const char *name;
    const char *source;
    QStringList preferred;
    QStringList expected;
};

class ChoiceTest : public testing::TestWithParam<Choice> {};

TEST_P(ChoiceTest, ChoosesTheData)
{
    // The source is converted with fromLatin1, which is enough for the plain language codes used
    // as sources.
    EXPECT_EQ(RecognitionLanguages::choose(QString::fromLatin1(GetParam().source), GetParam().preferred, installed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceTest,
    testing::Values(
        Choice{"TheSourceLanguageAlone", "ja", test::strings({"zh-Hans"}), test::strings({"jpn"})},
        Choice{"AutoTakesTheInterfaceLanguageThenEnglish", "auto", test::strings({"zh-Hans"}), test::strings({"chi_sim", "eng"})},
        Choice{"AutoWithAnEnglishInterfaceIsEnglish", "auto", test::strings({"en", "en"}), test::strings({"eng"})},
        Choice{"AutoAddsTheSystemsLanguages", "auto", test::strings({"es", "ja"}), test::strings({"spa", "jpn", "eng"})},
        Choice{"AutoTakesAtMostThreeEnglishAmongThem", "auto", test::strings({"zh-Hans", "ja", "es"}), test::strings({"chi_sim", "jpn", "eng"})},
        Choice{"AutoKeepsEnglishWhereItIsPreferred", "auto", test::strings({"en", "zh-Hans"}), test::strings({"eng", "chi_sim"})},
        Choice{"AutoLeavesOutWhatIsNotInstalled", "auto", test::strings({"de", "ko"}), test::strings({"eng"})},
        Choice{"FilipinoReadsAsTagalog", "tl", test::strings({}), test::strings({"fil"})}),
    [](const testing::TestParamInfo<Choice> &info) { return std::string(info.param.name); });

TEST(RecognitionLanguagesTest, MissingDataNamesItsPackage)
{
    try {
        // Korean data is absent from installed, so choosing it must fail.
        RecognitionLanguages::choose(QStringLiteral("ko"), {}, installed);
        FAIL() << "Korean data is not installed";
    } catch (const RecognitionError &error) {
        // The error carries the package that brings the missing data, and its description names
        // that package too.
        EXPECT_EQ(error, RecognitionError(RecognitionError::Code::missingLanguageData, QStringLiteral("tesseract-ocr-kor")));
        EXPECT_TRUE(error.description().contains(QStringLiteral("tesseract-ocr-kor")));
    }
    try {
        // With nothing installed at all, "auto" fails and names the English package.
        RecognitionLanguages::choose(QStringLiteral("auto"), {QStringLiteral("zh-Hans")}, {});
        FAIL() << "no data at all";
    } catch (const RecognitionError &error) {
        EXPECT_EQ(error.package(), QStringLiteral("tesseract-ocr-eng"));
    }
}

} // namespace
} // namespace tolvi
