/*
 * Checks the language catalogue of TranslationLanguages: its size, order and unique codes, the
 * auto-detect entry kept outside it, the prompt names given to target languages, and which
 * languages offeredFor returns for each engine code. all() is the ordered list that offeredFor
 * filters. promptTargetName looks codes up exactly, so a different case, added whitespace or a
 * bare prefix finds nothing.
 */
#include "core/TranslationLanguages.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

TEST(TranslationLanguages, CatalogueHasThirtyThreeUniqueLanguagesStartingWithEnglish)
{
    const auto &all = TranslationLanguages::all();
    // ASSERT stops the test here, so first() and last() are never called on a list of the wrong
    // size, including an empty one.
    ASSERT_EQ(all.size(), 33);
    EXPECT_EQ(all.first().code, QStringLiteral("en"));
    EXPECT_EQ(all.last().code, QStringLiteral("uk"));
    // Collecting the codes into a set exposes duplicates: 33 entries with one code repeated would
    // leave 32 in the set.
    QSet<QString> codes;
    for (const auto &language : all)
        codes.insert(language.code);
    EXPECT_EQ(codes.size(), 33);
    // Auto-detect can only be a source choice, so it must not be one of the catalogue entries.
    EXPECT_FALSE(all.contains(TranslationLanguages::autoDetect()));
}

TEST(TranslationLanguages, AutoDetectIsNotATarget)
{
    const auto &autoDetect = TranslationLanguages::autoDetect();
    EXPECT_EQ(autoDetect.code, QStringLiteral("auto"));
    EXPECT_EQ(autoDetect.name, QStringLiteral("自动检测"));
    // An empty prompt name means auto-detect has nothing to put into a target prompt.
    EXPECT_TRUE(autoDetect.promptTargetName.isEmpty());
}

TEST(TranslationLanguages, OnlySimplifiedChineseHasADifferentPromptName)
{
    for (const auto &language : TranslationLanguages::all()) {
        // Every entry's prompt name equals its display name except zh-Hans. The streamed code
        // names the failing entry.
        if (language.code == QLatin1String("zh-Hans"))
            EXPECT_EQ(language.promptTargetName, QStringLiteral("中文"));
        else
            EXPECT_EQ(language.promptTargetName, language.name) << language.code.toStdString();
    }
}

TEST(TranslationLanguages, PromptTargetNameLooksUpExactCodes)
{
    // The std::nullopt rows show the lookup is exact: upper case, a trailing space, the bare zh
    // prefix, the empty code and auto all miss.
    const struct {
        const char *code;
        std::optional<QString> expected;
    } cases[] = {
        {"zh-Hans", QStringLiteral("中文")},
        {"zh-Hant", QStringLiteral("繁体中文")},
        {"ja", QStringLiteral("日语")},
        {"tl", QStringLiteral("菲律宾语")},
        {"uk", QStringLiteral("乌克兰语")},
        {"auto", std::nullopt},
        {"", std::nullopt},
        {"EN", std::nullopt},
        {"zh", std::nullopt},
        {"en ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TranslationLanguages::promptTargetName(QString::fromUtf8(c.code)), c.expected) << c.code;
}

TEST(TranslationLanguages, SystemEngineOffersOnlyItsLanguagesInCatalogueOrder)
{
    // For the engine code apple, the list gives the languages that engine supports. The result
    // keeps catalogue order, so es, en comes back as en, es, and the unknown xx is dropped.
    const auto offered = TranslationLanguages::offeredFor(QStringLiteral("apple"),
                                                          {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("xx")});
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].code, QStringLiteral("en"));
    EXPECT_EQ(offered[1].code, QStringLiteral("es"));

    // With that engine an empty support list offers nothing, while both hymt codes tested ignore
    // the list and offer all 33 languages.
    EXPECT_TRUE(TranslationLanguages::offeredFor(QStringLiteral("apple"), {}).isEmpty());
    EXPECT_EQ(TranslationLanguages::offeredFor(QStringLiteral("hymt"), {}).size(), 33);
    EXPECT_EQ(TranslationLanguages::offeredFor(QStringLiteral("hymt-q4"), {QStringLiteral("en")}).size(), 33);
}

} // namespace
} // namespace tolvi
