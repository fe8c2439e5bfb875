/*
 * Runs link texts as the game would and compares what the player holds, or which addresses reach
 * the device, before and after. A link is either one address, passed on whole, or a list of
 * commands separated by semicolons, each a keyword followed by words split at single blanks. After
 * the keyword "bundle" the rest stands or falls together with its price. The last test checks the
 * splitting and number reading of DeeplinkCommand alone, on which the other results rest.
 */
#include "shell/deep_links/deeplink.h"

#include "shell/deep_links/deeplink_command.h"
#include "support/game_test.h"
#include "support/menu_link_runner.h"

namespace corvane {
namespace {

using testing::ElementsAreArray;

/// What the player holds of what links give and take back, the experience being that of the present level.
struct Holding {
    int coins, gems, crystals, xp, rifleCards;
    // The defaulted comparison takes in each field, so one that is added later is compared without
    // further work, though the printing below has to be extended by hand.
    bool operator==(const Holding&) const = default;
    // GoogleTest uses this operator to print both sides when a comparison fails; without it the
    // message would show raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Holding& held) {
        return out << held.coins << " coins, " << held.gems << " gems, " << held.crystals << " crystals, " << held.xp
                   << " XP, " << held.rifleCards << " cards";
    }
};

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
    // Empty commands and blanks around a command are skipped. In the third row a missing number, a
    // word, an empty word from two blanks and a number too large for an int each give nothing, yet
    // the command after them still runs. In the fifth the price can't be paid, so the bundle's
    // crystals are dropped while the 10 coins before it stay.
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
    // The rows share one profile and are judged by differences. Their order matters: the gems and
    // crystals given first are what the row with negative amounts takes back.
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

TEST_F(DeepLinks, ATakeBackTakesAtMostWhatThePlayerHoldsAndNothingWraps) {
    struct Case {
        const char* link;
        Holding before, after;
    };
    // The rows below start from 100 coins, 5 gems, 7 crystals, 40 XP and 3 cards.
    constexpr Holding some{100, 5, 7, 40, 3};
    // Amounts sit at the edge of an int, whose lowest value has no positive counterpart, so
    // negating it would overflow. Cards: 3 + 2147483644 just fits, while one more is refused whole
    // and not cut down. Price: -500 pays out, so 100 + 500 = 600 coins, but 100 + 2147483548 is
    // one above the largest int, and the bundle is dropped with its gem.
    const Case cases[] = {
        {"addcoins -30; addgems -5; addcrystals -1; addxp -40; addtoken assault_rifle -2", some, {70, 0, 6, 0, 1}},
        {"addcoins -500; addgems -2147483648; addcrystals -7; addtoken assault_rifle -1000; addxp -100000",
         some,
         {0, 0, 0, 0, 0}},
        {"addcoins -2147483648; addcoins -2147483648; addtoken assault_rifle -2147483648", some, {0, 5, 7, 40, 0}},
        // What an older profile holds below 0 wraps round to no fortune, and is not taken further down either.
        {"addcoins -1; addgems -2147483648; addcrystals -2147483648; addxp -2147483648; "
         "addtoken assault_rifle -2147483648",
         {-1, -3, -2147483647, -5, -1000},
         {-1, -3, -2147483647, -5, -1000}},
        // Grants go as they did, and cards that the count cannot hold are not given.
        {"addcoins 5; addgems 1; addtoken assault_rifle 2147483644", some, {105, 6, 7, 40, 2147483647}},
        {"addtoken assault_rifle 2147483645", some, some},
        // A price below 0 pays the player, but a bundle that would pay more than a balance holds is dropped.
        {"bundle; coinsprice -500; addgems 1", some, {600, 6, 7, 40, 3}},
        {"bundle; coinsprice -500; gemsprice -2147483648; addgems 1", some, some},
        {"bundle; coinsprice -2147483548; addgems 1", some, some},
    };
    const auto holding = [] {
        return Holding{hub().getCoins(), hub().getGems(), hub().getCrystals(), hub().getPlayerXp(),
                       hub().getTokenCount("ASSAULT_RIFLE")};
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.link);
        // The balances are written straight into the profile, which allows values below 0. Cards
        // are set through the hub by handing it the difference to the present count.
        profile().coins = expected.before.coins;
        profile().gems = expected.before.gems;
        profile().crystals = expected.before.crystals;
        profile().xpRest = expected.before.xp;
        hub().addTokens("ASSAULT_RIFLE", expected.before.rifleCards - hub().getTokenCount("ASSAULT_RIFLE"));
        run(expected.link);
        runFrames(3);
        EXPECT_EQ(holding(), expected.after);
    }
    // The row that takes 100000 XP empties the present level only.
    EXPECT_EQ(hub().getPlayerLevel(), 1) << "a take-back lowers no level";
}

TEST_F(DeepLinks, TokensAndWeaponsGoToTheIdsThatTheLinkNames) {
    struct Case {
        const char* link;
        int tokens;
    };
    // A missing count means 1, but a count that is no number gives 0. The row with -3 relies on
    // the 1 + 3 tokens from the rows before it, as a take-back stops at what is held. In the last
    // row the second blank makes the id empty, so ASSAULT_RIFLE is read as the count and gives
    // nothing.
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
        // No frame runs first: tokens are counted inside the call.
        EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE") - before, expected.tokens);
    }
    // Ids aren't checked against the known weapons, so the 3 tokens from the table were stored
    // under this name.
    EXPECT_EQ(hub().getTokenCount("NO_SUCH_GUN"), 3);
    // Two blanks after the keyword name the empty id, which gets its tokens like any other; a bare keyword names none.
    run("addtoken  5; addtoken");
    EXPECT_EQ(hub().getTokenCount(""), 5);

    run("addweapon; addweapon flamethrower");
    // The id is raised to upper case, as with tokens, and the bare keyword before it neither fails
    // nor stops the link.
    EXPECT_THAT(hub().GetBoughtSkillsIds(), testing::Contains("FLAMETHROWER"));
}

TEST_F(DeepLinks, AnAddressGoesToTheSystemWholeAndAnythingElseNotAtAll) {
    struct Case {
        const char* link;
        std::vector<std::string> opened;
    };
    // A Facebook page is tried as an fb address first and then as a web address, whichever form
    // the link has; the page's name is taken without its closing slash. The other rows are refused
    // for a blank or tab, a scheme that is empty or doesn't start with a letter, or text before
    // the address.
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
        // The journal grows from case to case, so only lines past this count belong to the present
        // link. Refused addresses would be journaled as well, so an empty result means that the
        // device service wasn't even asked.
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
    // Leading blanks are dropped, but two blanks between words leave an empty word at index 1, so
    // "gun" is word 2. An index past the end gives an empty word and no error.
    const DeeplinkCommand command("  AddToken  gun 4 ");
    EXPECT_EQ(command.keyword(), "addtoken");
    EXPECT_EQ(command.word(1), "");
    EXPECT_EQ(command.word(2), "gun");
    EXPECT_EQ(command.word(9), "");

    // The whole word must be an integer that fits an int: "1e3" isn't read as 1, and 2147483648,
    // one too large, gives 0 and isn't cut to the limit.
    const std::pair<const char*, int> amounts[] = {
        {"addcoins", 0}, {"addcoins 12", 12}, {"addcoins -1", -1}, {"addcoins 1e3", 0}, {"addcoins 2147483648", 0}};
    for (const auto& [text, amount] : amounts) EXPECT_EQ(DeeplinkCommand(text).amount(), amount) << text;

    // A count that is absent differs from one that is empty: "addtoken GUN" gives 1, but with two
    // blanks before the 7 the count word is empty and gives 0.
    const std::pair<const char*, int> counts[] = {{"addtoken GUN", 1},
                                                  {"addtoken GUN 7", 7},
                                                  {"addtoken GUN x", 0},
                                                  {"addtoken GUN -7", -7},
                                                  {"addtoken GUN  7", 0}};
    for (const auto& [text, count] : counts) EXPECT_EQ(DeeplinkCommand(text).tokenCount(), count) << text;
}

}  // namespace
}  // namespace corvane
