/*
 * Covers turning text into values and back: parsing, splitting, Unicode handling, number and
 * pattern formatting, dates, and the map that remembers insertion order. Parsers answer bad input
 * with an empty result, while a bad pattern throws `FormatError`.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/ordered_map.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

CORVANE_ENUM(Planet, PLANET_ICE = 2);

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(parseInt(" +12\r\n"), 12);
    EXPECT_EQ(parseInt64("-5000000000"), -5000000000);
    EXPECT_EQ(parseFloat("-1.5e2"), -150);
    EXPECT_EQ(parseBool(" TRUE"), true);
    EXPECT_FALSE(parseBool("1").has_value());
    // The last item is one more than the largest int, so overflow is refused, not wrapped.
    for (const char* bad : {"", " ", "+", "+-1", "1 2", "1.0", "12x", "2147483648"}) EXPECT_FALSE(parseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99", "1f"}) EXPECT_FALSE(parseFloat(bad)) << bad;
}

TEST(Text, SplittingKeepsEmptyItems) {
    EXPECT_THAT(split(";a;;b;", ';'), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("", ';'), ElementsAre(""));
    EXPECT_EQ(join(std::vector{1, 2}, ", "), "1, 2");
    // Replaced text is not searched again, or this would never end; an empty search text changes
    // nothing.
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
}

TEST(Text, WorksOnCharactersNotBytes) {
    EXPECT_EQ(toUpper("żółw я"), "ŻÓŁW Я");
    EXPECT_EQ(length("żółw"), 4);
    // The first three letters take two bytes each in UTF-8, so counting bytes would cut one in
    // half.
    EXPECT_EQ(substring("żółw", 1, 2), "ół");
    EXPECT_EQ(substring("żółw", 9), "");
    EXPECT_EQ(trim("\u3000 a b\u00A0"), "a b");
    EXPECT_TRUE(isLetter(U'語'));
    EXPECT_FALSE(isLetter(U'€'));
    // Neither byte forms a whole UTF-8 character, and each becomes one replacement character.
    EXPECT_EQ(toLower("A\xFF\xC5"), "a\uFFFD\uFFFD");
}

TEST(Format, LaysOutNumbers) {
    const struct {
        FormatArgument number;
        const char *style, *expected;
    } cases[] = {
        {0.1f, "", "0.1"},          {5, "00", "05"},
        {-5, "D2", "-05"},          {123, "00", "123"},
        {59.6f, "00", "60"},        {1234567.891, "N2", "1,234,567.89"},
        {999.995, "N", "1,000.00"}, {2.675f, "F2", "2.68"},
        {2.5f, "###0.##", "2.5"},   {3.0f, "###0.##", "3"},
        {-0.001f, "0.##", "0"},     {0.5f, "#.0", ".5"},
        {0.256f, "0.0%", "25.6%"},  {1500, "x#,##0", "x1,500"},
        {255, "X4", "00FF"},        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
    };
    // Rounding follows the shortest decimal text of a number: 2.675f is stored slightly below
    // 2.675, yet gives 2.68. A negative that rounds to zero loses its sign, and INT64_MIN has no
    // positive counterpart to format.
    for (const auto& [number, style, expected] : cases) EXPECT_EQ(formatNumber(number, style), expected);
}

TEST(Format, FillsPatterns) {
    // Doubled braces stand for one brace, so the last group reads as a brace, argument 2 and a
    // brace.
    EXPECT_EQ(formatText("{1:00}:{0:D2} {{{2}}}", 7, 3, true), "03:07 {True}");
    // Widths count characters, not bytes: two letters get two spaces. A negative width aligns
    // left.
    EXPECT_EQ(formatText("[{0,-4}][{1,5:F1}]", "ół", 2), "[ół  ][  2.0]");
    EXPECT_EQ(formatText("{0}", Planet::PLANET_ICE), "PLANET_ICE");
    for (const char* bad : {"{1}", "{", "}", "{x}", "{-1}", "{0,99999999}"}) {
        EXPECT_THROW(formatText(bad, 1), FormatError) << bad;
    }
}

TEST(DateTime, ConvertsBothWaysAcrossLeapDaysAndTheEpoch) {
    EXPECT_EQ(DateTime::fromUnix(1800000000).toText(), "2027-01-15 08:00:00");
    EXPECT_EQ(DateTime::fromUnix(1800000000).dayOfWeek(), 5);
    // Times before 1970 must round down to the previous day, not towards zero.
    EXPECT_EQ(DateTime::fromUnix(-1).toText(), "1969-12-31 23:59:59");
    EXPECT_EQ(DateTime::fromUnix(INT64_MAX).year, 9999);
    EXPECT_EQ((DateTime{2000, 3, 1}.toUnix()), 951868800);
    EXPECT_TRUE((DateTime{2028, 2, 29}.isValid()));
    EXPECT_FALSE((DateTime{2027, 2, 29}.isValid()));
    // 257 would turn into 1, a valid month, if it were cut to eight bits before the check.
    EXPECT_FALSE((DateTime{2027, 257, 1}.isValid()));
}

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map["z"] = 4;
    EXPECT_FALSE(map.insert("m", 9));
    EXPECT_TRUE(map.erase("a"));
    // `a` was erased, so it returns at the end, whereas writing to the existing `z` kept its
    // place.
    map.set("a", 5);
    EXPECT_THAT(map, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_EQ(map.at("m"), 3);

    map.eraseIf([](const auto& entry) { return entry.second == 4; });
    EXPECT_THAT(map.keys(), ElementsAre("m", "a"));
    // Erasing an earlier entry moves the later ones, and lookups by key must still find them.
    EXPECT_EQ(map.at("a"), 5);
    EXPECT_THROW(map.at("z"), std::out_of_range);
}

}  // namespace
}  // namespace corvane
