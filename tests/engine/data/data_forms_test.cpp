/*
 * Checks that data survives conversion between DataNode and Base64, JSON, a binary layout and XML,
 * and that malformed input is refused. Slot and Save are the sample described types, which
 * readSave and toData carry between XML and DataNode. everyKind supplies the tree that the JSON
 * and binary round trips share, and repeated builds input nested deeply enough to overrun a reader
 * that recurses without a limit.
 */
#include <gmock/gmock.h>

#include "engine/data/base64.h"
#include "engine/data/binary.h"
#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "engine/data/xml.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

CORVANE_ENUM(Gear, GEAR_DASH, GEAR_MINE);

struct Slot {
    int id = 0;

    static void describe(Type<Slot>& type) { type.field("id", &Slot::id); }
};

// Most defaults differ from zero and empty, so a test can tell a field that was left alone from
// one that was read as nothing.
struct Save {
    std::string name = "new";
    float volume = 1;
    Slot best;
    std::vector<Slot> slots;
    std::vector<Gear> gear;
    std::vector<std::string> offers = {"welcome"};
    std::optional<int> league = 1;

    static void describe(Type<Save>& type) {
        type.field("name", &Save::name).field("volume", &Save::volume).field("best", &Save::best);
        type.field("slots", &Save::slots).field("gear", &Save::gear).field("offers", &Save::offers);
        type.field("league", &Save::league);
    }
};

Save readSave(std::string_view xml) { return fromData<Save>(parseXml(xml, "Save"), {.isStrict = false}); }

DataNode everyKind() {
    return DataNode::map({{"list", DataNode::list({DataNode(), true, false, INT64_MIN, 0.1, 2.0})},
                          {"a \"text\"", "é\\\n\x01"},
                          {"empty", DataNode::map()}});
}

std::string repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

TEST(Base64, MatchesTheStandardAndRefusesAnythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(toBase64(plain), encoded);
        EXPECT_EQ(fromBase64(encoded + "\r\n"), std::vector<std::uint8_t>(plain.begin(), plain.end()));
    }
    // In order: no padding, short padding, a lone symbol whose six bits make no whole byte,
    // padding after a full group, data after padding, a foreign symbol, and bytes outside ASCII.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v=", "Zg==Zg==", "Zm9!", "Zm\xC3\xA9"}) {
        EXPECT_FALSE(fromBase64(bad)) << bad;
    }
}

TEST(Json, WritesKeysInOrderAndReadsThemBack) {
    const std::string text = toJson(everyKind());
    EXPECT_EQ(text, R"({"list":[null,true,false,-9223372036854775808,0.1,2.0],"a \"text\"":"é\\\n\u0001","empty":{}})");
    EXPECT_EQ(parseJson(text), everyKind());
    EXPECT_EQ(parseJson(toJson(everyKind(), JsonLayout::Indented)), everyKind());
}

TEST(Json, StaysReadableWhateverTheValues) {
    // Widened to double, 0.85f is 0.85000002..., yet it is written as 0.85. JSON has no infinity,
    // so that becomes null, and the stray byte becomes U+FFFD to keep the output valid UTF-8.
    EXPECT_EQ(toJson(DataNode::list({0.85f, 1800000128.0, kInfinity, "a\xFF"})),
              "[0.85,1800000128.0,null,\"a\uFFFD\"]");
}

TEST(Json, RefusesBrokenAndHostileText) {
    EXPECT_THAT([] { parseJson("{\n\"a\": }"); }, ThrowsMessage<DataError>(HasSubstr("line 2")));
    for (const char* bad : {"", "[1,]", "{} x", "1e999", "\"\xFF\""}) EXPECT_FALSE(tryParseJson(bad)) << bad;
    EXPECT_FALSE(tryParseJson(repeated("[", 100000) + repeated("]", 100000)));
    EXPECT_THROW(parseJson("18446744073709551615").asInt64(), DataError);
}

TEST(Binary, KeepsItsStoredLayoutAndIgnoresTrailingZeros) {
    // Tag 8 opens a map of 1 entry with a 1-byte key, tag 7 a list of 2, and tag 4 marks an
    // integer. Integers are zigzag coded: -1 becomes 1, and 64 becomes 128, which at seven bits a
    // byte is stored as 128, 1.
    EXPECT_THAT(toBinary(DataNode::map({{"a", DataNode::list({-1, 64})}})),
                ElementsAre(8, 1, 1, 'a', 7, 2, 4, 1, 4, 128, 1));

    auto bytes = toBinary(everyKind());
    bytes.resize(256);
    EXPECT_EQ(parseBinary(bytes), everyKind());
    bytes.back() = 1;
    EXPECT_THROW(parseBinary(bytes), DataError);
}

TEST(Binary, RefusesCutOffAndHostileData) {
    const auto bytes = toBinary(everyKind());
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(parseBinary({bytes.data(), size}), DataError);

    // The count decodes to 2^49 - 1 with no items behind it, so a reader must not reserve memory
    // on its word.
    const std::uint8_t hugeList[] = {7, 255, 255, 255, 255, 255, 255, 127};
    EXPECT_THROW(parseBinary(hugeList), DataError);
    // Taken in pairs, each 7, 7 opens a list of 7 whose first item is again a list, some 50000
    // levels deep.
    EXPECT_THROW(parseBinary(std::vector<std::uint8_t>(100000, 7)), DataError);
}

TEST(Xml, TellsListsOfOneOrNoneFromRecordsByTheFieldsType) {
    // The empty offers must clear the default "welcome", while the nil volume and the absent
    // league keep their defaults. The unknown retired element is passed over because readSave is
    // not strict.
    const Save save = readSave(R"(<Save xmlns="urn:old" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
        <best><id>7</id></best>
        <gear xmlns:a="urn:arrays"><a:Gear>GEAR_MINE</a:Gear></gear>
        <name>A &amp; B</name>
        <offers/>
        <retired>1</retired>
        <slots><Slot><id>3</id></Slot></slots>
        <volume i:nil="true"/>
    </Save>)");
    EXPECT_EQ(toJson(toData(save)),
              R"({"name":"A & B","volume":1.0,"best":{"id":7},"slots":[{"id":3}],"gear":[1],"offers":[],"league":1})");
}

TEST(Xml, ReadsBackWhatItWrote) {
    const Save save{" ", 0.85f, {1}, {{2}, {3}}, {}, {"", "<b>é"}, 4};
    const std::string xml = toXml(toData(save), "Save");
    EXPECT_THAT(xml, testing::StartsWith("<Save "));
    EXPECT_EQ(toData(readSave(xml)), toData(save));
}

TEST(Xml, RefusesBrokenAndHostileText) {
    for (const char* bad :
         {"", "<Save>", "<Other/>", "<Save><volume>loud</volume></Save>", "<Save><gear>1</gear></Save>"}) {
        EXPECT_THROW(readSave(bad), DataError) << bad;
    }
    EXPECT_THROW(readSave(repeated("<Save>", 100000) + repeated("</Save>", 100000)), DataError);
}

}  // namespace
}  // namespace corvane
