/*
 * Checks hasBoundedNesting, the scan that counts open arrays and objects outside JSON strings and
 * refuses input that nests deeper than a limit, closes a level that was never opened, or leaves a
 * level or a string open; whether each bracket matches its partner is left to the parser.
 */
#include "crashreporting/JsonNesting.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// Depth opening brackets and then as many closing ones, so nestedArrays(3) gives [[[]]].
QByteArray nestedArrays(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

TEST(JsonNesting, CountsTheLevelsOutsideStringsOnly)
{
    const struct {
        QByteArray json;
        bool passes;
    } cases[] = {
        {"", true},
        {nestedArrays(140), true},
        {nestedArrays(141), false},
        {R"({"a":[{"b":[]}]})", true},
        {"]", false},
        {"][", false},
        {"[]]", false},
        {"[", false},
        {"{}}{", false},
        {R"(")", false},
        {R"(["abc)", false},
        {R"(["\"])", false},
        {R"(["\\"])", true},
        {R"(["]]]"])", true},
        {R"(["\"]]]"])", true},
        {R"(["\\\"[[["])", true},
        {R"("[[[")", true},
        {"[}", true}, // levels only: the parser refuses the mismatch
        {QByteArray("[\"\0]\"]", 6), true},
    };
    // Failures print at most 40 bytes of the input, since one case holds 282 brackets.
    for (const auto &c : cases)
        EXPECT_EQ(hasBoundedNesting(c.json, 140), c.passes) << c.json.left(40).constData();
}

// A limit of n lets n levels be open at once: [{}] reaches 2 and [{[]}] reaches 3, sibling arrays
// stay at 1, and a limit of 0 allows only text outside any container.
TEST(JsonNesting, TheLimitIsTheDeepestLevelThatMayBeOpen)
{
    EXPECT_TRUE(hasBoundedNesting("[{}]", 2));
    EXPECT_FALSE(hasBoundedNesting("[{[]}]", 2));
    EXPECT_TRUE(hasBoundedNesting("[][][]", 1));
    EXPECT_TRUE(hasBoundedNesting("\"[\"", 0));
    EXPECT_FALSE(hasBoundedNesting("[]", 0));
}

} // namespace
} // namespace tolvi
