/*
 * Checks the shared language detector and script converter on fixed texts. The detector names a
 * dominant language, tells Simplified from Traditional Chinese even for one or two characters, and
 * gives no language for digits, punctuation or empty text. The converter maps between the two
 * Chinese scripts in both directions and leaves Latin text, digits and empty strings as they are.
 */
#include "platform/LanguageDetector.h"
#include "platform/ScriptConverter.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Direction = ScriptConverter::Direction;

TEST(Cld2LanguageDetector, TellsEnglishAndBothChineseScripts)
{
    const struct {
        const char *text;
        // std::nullopt means the detector must report no language at all, not a fallback code.
        std::optional<QString> language;
    } cases[] = {
        {"I don't know.", QStringLiteral("en")},
        {"Hello", QStringLiteral("en")},
        {"Please pay 1,000 dollars by May 3.", QStringLiteral("en")},
        {"这是一个测试。", QStringLiteral("zh-Hans")},
        {"這是一個測試。", QStringLiteral("zh-Hant")},
        {"你好", QStringLiteral("zh-Hans")},
        {"們", QStringLiteral("zh-Hant")},
        {"Bonjour, comment allez-vous aujourd'hui ?", QStringLiteral("fr")},
        {"今日はいい天気ですね。", QStringLiteral("ja")},
        {"Ich weiß es nicht.", QStringLiteral("de")},
        {"1234 5.6", std::nullopt},
        {"?!", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cld2LanguageDetector::shared().dominantLanguage(QString::fromUtf8(c.text)), c.language) << c.text;
}

TEST(OpenCcScriptConverter, ConvertsBothWays)
{
    const auto &converter = OpenCcScriptConverter::shared();
    EXPECT_EQ(converter.convert(QStringLiteral("我们讨论这个计划"), Direction::simplifiedToTraditional),
              QStringLiteral("我們討論這個計劃"));
    EXPECT_EQ(converter.convert(QStringLiteral("我們討論這個計劃"), Direction::traditionalToSimplified),
              QStringLiteral("我们讨论这个计划"));
    EXPECT_EQ(converter.convert(QStringLiteral("English stays, 123"), Direction::simplifiedToTraditional),
              QStringLiteral("English stays, 123"));
    // An empty string converts to an empty string in either direction.
    EXPECT_EQ(converter.convert(QString(), Direction::traditionalToSimplified), QString());
}

} // namespace
} // namespace tolvi
