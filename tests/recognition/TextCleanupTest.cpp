// Recognised lines made into the text to translate.
#include "recognition/TextCleanup.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// One case: a test name, the recognised paragraphs, each a list of lines, and the joined text
// expected, in UTF-8.
struct Case {
    const char *name;
    QList<QStringList> paragraphs;
    const char *expected;
};

class TextCleanupTest : public testing::TestWithParam<Case> {};

TEST_P(TextCleanupTest, JoinsAsReadersExpect)
{
    // The expected text is UTF-8 because the cases include Chinese, Japanese, Korean, Cyrillic and
    // soft hyphens.
    EXPECT_EQ(TextCleanup::join(GetParam().paragraphs), QString::fromUtf8(GetParam().expected));
}

// Turns UTF-8 literals into a QStringList, so each case can write its lines inline.
QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCleanupTest,
    testing::Values(
        Case{"LinesOfAParagraphJoinWithASpace", {lines({"Good morning, my\n", "friend.\n"})}, "Good morning, my friend."},
        Case{"ParagraphsStayApart", {lines({"First one.\n"}), lines({"Second\n", "one.\n"})}, "First one.\nSecond one."},
        Case{"AHyphenatedWordIsWholeAgain", {lines({"the transla-\n", "tion of it"})}, "the translation of it"},
        Case{"ASoftHyphenGoesWhateverFollows", {lines({"Donau\u00ad\n", "Schiff"})}, "DonauSchiff"},
        Case{"AHyphenBeforeACapitalStays", {lines({"the Anglo-\n", "Saxon world"})}, "the Anglo-Saxon world"},
        Case{"AHyphenBeforeANumberStays", {lines({"pages 10-\n", "20"})}, "pages 10-20"},
        Case{"ADashStandingAloneStays", {lines({"wait -\n", "and see"})}, "wait - and see"},
        Case{"CyrillicWordsAreMadeWholeToo", {lines({"пере-\n", "вод"})}, "перевод"},
        Case{"ChineseLinesJoinWithoutASpace", {lines({"早上好，我的\n", "朋友。\n"})}, "早上好，我的朋友。"},
        Case{"SpacesBetweenChineseCharactersGo", {lines({"早 上 好 ， 我 的 朋 友 。"})}, "早上好，我的朋友。"},
        Case{"JapaneseKanaAndKanjiJoinTight", {lines({"おはよう ござい\n", "ます 。"})}, "おはようございます。"},
        Case{"LatinWordsInChineseKeepTheirSpaces", {lines({"使 用 Tolvi 翻 译 文 字"})}, "使用 Tolvi 翻译文字"},
        Case{"KoreanKeepsItsWordSpaces", {lines({"좋은 아침입니다\n", "친구여"})}, "좋은 아침입니다 친구여"},
        Case{"WhiteSpaceRunsBecomeOne", {lines({"  too    many   spaces \n"})}, "too many spaces"},
        Case{"EmptyLinesAndParagraphsVanish", {lines({"\n", " "}), lines({"text", ""})}, "text"}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvi
