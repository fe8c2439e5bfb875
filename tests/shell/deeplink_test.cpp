#include "shell/deep_links/deeplink.h"

#include "support/game_test.h"

namespace corvane {
namespace {

using DeepLinks = GameTest;

TEST_F(DeepLinks, EachCommandGrantsItsAmountWhateverItsCaseAndABadOneNothing) {
    struct Case {
        const char* link;
        int coins, gems, crystals;
    };
    const Case cases[] = {
        {"addcoins 100", 100, 0, 0},
        {" AddGems 5 ;;addcrystals 3; ADDCOINS 1;", 1, 5, 3},
        {"addcoins; addcoins many; addcoins  7; addcoins 99999999999; addgems 2", 0, 2, 0},
        {"conjure 9; addgems 1", 0, 1, 0},
        {"addcoins 10; bundle; gemsprice 999999; addcrystals 50", 10, 0, 0},
        {"", 0, 0, 0},
    };
    SceneObject::create("Deeplink")->add<Deeplink>();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.link);
        const int coins = hub().getCoins(), gems = hub().getGems(), crystals = hub().getCrystals();
        Deeplink::Instance()->execute(expected.link, false);
        runFrames();
        EXPECT_EQ(hub().getCoins() - coins, expected.coins);
        EXPECT_EQ(hub().getGems() - gems, expected.gems);
        EXPECT_EQ(hub().getCrystals() - crystals, expected.crystals);
    }
}

}  // namespace
}  // namespace corvane
