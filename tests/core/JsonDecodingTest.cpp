/*
 * Checks the JsonDecoding helpers. Required members must be present with the right type, and null
 * does not count as a string. Optional strings may be absent or null, but not another type.
 * parseObject accepts only one complete JSON object. stringMap requires every value to be a
 * string. Each refusal throws DecodingError.
 */
#include "core/Error.h"
#include "core/JsonDecoding.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace JsonDecoding;

TEST(JsonDecoding, RequiredMembersMustBePresentWithTheirType)
{
    const QJsonObject object = parseObject(R"({"name":"x","count":3,"none":null,"list":[1],"nested":{}})");
    EXPECT_EQ(requiredString(object, QStringLiteral("name")), QStringLiteral("x"));
    EXPECT_EQ(requiredArray(object, QStringLiteral("list")).size(), 1);
    EXPECT_TRUE(requiredObject(object, QStringLiteral("nested")).isEmpty());
    EXPECT_THROW(requiredString(object, QStringLiteral("missing")), DecodingError);
    EXPECT_THROW(requiredString(object, QStringLiteral("count")), DecodingError);
    // A null member fails the required-string check just as a missing one does.
    EXPECT_THROW(requiredString(object, QStringLiteral("none")), DecodingError);
    EXPECT_THROW(requiredArray(object, QStringLiteral("nested")), DecodingError);
    EXPECT_THROW(requiredObject(object, QStringLiteral("list")), DecodingError);
}

TEST(JsonDecoding, OptionalStringsMayBeAbsentOrNullButNotAnotherType)
{
    const QJsonObject object = parseObject(R"({"name":"x","count":3,"none":null})");
    EXPECT_EQ(optionalString(object, QStringLiteral("name")), QStringLiteral("x"));
    EXPECT_EQ(optionalString(object, QStringLiteral("none")), std::nullopt);
    EXPECT_EQ(optionalString(object, QStringLiteral("missing")), std::nullopt);
    EXPECT_THROW(optionalString(object, QStringLiteral("count")), DecodingError);
}

TEST(JsonDecoding, OnlyObjectsParse)
{
    // Empty text, an array, a bare string, an unterminated object and an object followed by extra
    // text are all refused.
    for (const char *json : {"", "[]", "\"text\"", "{", "{\"a\":1} trailing"})
        EXPECT_THROW(parseObject(json), DecodingError) << json;
}

TEST(JsonDecoding, StringMapRefusesNonStringValues)
{
    // An empty string is a valid value and is kept, so the map has two entries.
    const auto map = stringMap(R"({"a":"1","b":""})");
    EXPECT_EQ(map.value(QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(map.size(), 2);
    EXPECT_THROW(stringMap(R"({"a":"1","b":2})"), DecodingError);
    EXPECT_THROW(stringMap(R"({"a":null})"), DecodingError);
}

} // namespace
} // namespace tolvi
