#include "shell/deep_links/deeplink.h"

#include "shell/deep_links/deeplink_command.h"
#include "support/game_test.h"
#include "support/menu_link_runner.h"

namespace corvane {
namespace {

using testing::ElementsAreArray;

class DeepLinks : public GameTest {
protected:
    DeepLinks() { addMenuLinkRunner(); }

    static void run(std::string_view link) { Deeplink::Instance()->execute(link, false); }
};

TEST_F(DeepLinks, EachCommandGivesItsAmountWhateverItsCaseAndOneThatIsNoNumberNothing) {
    struct Case {
        const char* link;
        int coins, gems, crystals, xp;
    };
    const Case cases[] = {
        {"addcoins 100", 100, 0, 0, 0},
        {" AddGems 5 ;;addcrystals 3; ADDCOINS 1;", 1, 5, 3, 0},
        {"addcoins; addcoins many; addcoins  7; addcoins 99999999999; addgems 2", 0, 2, 0, 0},
        {"conjure 9; addgems 1; addxp 40", 0, 1, 0, 40},
        {"addcoins 10; bundle; gemsprice 999999; addcrystals 50", 10, 0, 0, 0},
        // An amount is read as it is written, also below 0.
        {"addcoins -50; addgems -1; addcrystals -2", -50, -1, -2, 0},
        {"", 0, 0, 0, 0},
    };
    hub().addCoins(100, "Test", false);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.link);
        const int coins = hub().getCoins(), gems = hub().getGems(), crystals = hub().getCrystals();
        const int xp = hub().getPlayerXp();
        run(expected.link);
        runFrames(3);
        EXPECT_EQ(hub().getCoins() - coins, expected.coins);
        EXPECT_EQ(hub().getGems() - gems, expected.gems);
        EXPECT_EQ(hub().getCrystals() - crystals, expected.crystals);
        EXPECT_EQ(hub().getPlayerXp() - xp, expected.xp);
    }
}

TEST_F(DeepLinks, TokensAndWeaponsGoToTheIdsThatTheLinkNames) {
    struct Case {
        const char* link;
        int tokens;
    };
    const Case cases[] = {
        {"addtoken assault_rifle", 1},
        {"addtoken ASSAULT_RIFLE 3", 3},
        {"addtoken ASSAULT_RIFLE many", 0},
        {"addtoken ASSAULT_RIFLE -3", -3},
        {"addtoken ASSAULT_RIFLE 5000", 5000},
        {"addtoken NO_SUCH_GUN 3", 0},
        {"addtoken; addtoken  ASSAULT_RIFLE", 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.link);
        const int before = hub().getTokenCount("ASSAULT_RIFLE");
        run(expected.link);
        EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE") - before, expected.tokens);
    }
    EXPECT_EQ(hub().getTokenCount("NO_SUCH_GUN"), 3);
    // Two blanks after the keyword name the empty id, which gets its tokens like any other; a bare keyword names none.
    run("addtoken  5; addtoken");
    EXPECT_EQ(hub().getTokenCount(""), 5);

    run("addweapon; addweapon flamethrower");
    EXPECT_THAT(hub().GetBoughtSkillsIds(), testing::Contains("FLAMETHROWER"));
}

TEST_F(DeepLinks, AnAddressGoesToTheSystemWholeAndAnythingElseNotAtAll) {
    struct Case {
        const char* link;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"https://spacecorvane.example/news?id=4", {"https://spacecorvane.example/news?id=4"}},
        {"fb://profile?id=42", {"fb://profile?id=42", "https://www.facebook.com/42"}},
        {"HTTPS://www.facebook.com/spacecorvane/",
         {"fb://profile?id=spacecorvane", "HTTPS://www.facebook.com/spacecorvane/"}},
        {"https://facebook.com/42", {"fb://profile?id=42", "https://facebook.com/42"}},
        // Blanks split no address into arguments, and nothing reads as an option.
        {"https://example.com/a b", {}},
        {"--help://example.com", {}},
        {"-https://example.com", {}},
        {"://example.com", {}},
        {"https://example.com/\tx", {}},
        {"1https://example.com", {}},
        {"open https://example.com", {}},
        {"example.com", {}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.link);
        const std::size_t before = journal("device", "address").size();
        run(expected.link);
        std::vector<std::string> opened;
        const std::vector<std::string> lines = journal("device", "address");
        for (std::size_t line = before; line < lines.size(); ++line)
            opened.push_back(parseJson(lines[line]).at("address").asText());
        EXPECT_THAT(opened, ElementsAreArray(expected.opened));
    }
}

TEST(DeeplinkCommand, SplitsAtEveryBlankAndReadsAmountsAndCounts) {
    const DeeplinkCommand command("  AddToken  gun 4 ");
    EXPECT_EQ(command.keyword(), "addtoken");
    EXPECT_EQ(command.word(1), "");
    EXPECT_EQ(command.word(2), "gun");
    EXPECT_EQ(command.word(9), "");

    const std::pair<const char*, int> amounts[] = {
        {"addcoins", 0}, {"addcoins 12", 12}, {"addcoins -1", -1}, {"addcoins 1e3", 0}, {"addcoins 2147483648", 0}};
    for (const auto& [text, amount] : amounts) EXPECT_EQ(DeeplinkCommand(text).amount(), amount) << text;

    const std::pair<const char*, int> counts[] = {{"addtoken GUN", 1},
                                                  {"addtoken GUN 7", 7},
                                                  {"addtoken GUN x", 0},
                                                  {"addtoken GUN -7", -7},
                                                  {"addtoken GUN  7", 0}};
    for (const auto& [text, count] : counts) EXPECT_EQ(DeeplinkCommand(text).tokenCount(), count) << text;
}

}  // namespace
}  // namespace corvane
