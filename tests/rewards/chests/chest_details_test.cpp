/*
 * Opens the chest details window on a canvas that also holds the opening panel, and checks its
 * odds, its texts, the sale and the ways it closes. show() gives the window a chest and activates
 * it; a purchase passes that chest on to the opening panel, while a shortfall reaches the test
 * through the hub's NotEnoughGems. What an opener sets lasts for one showing, so some tests close
 * and reopen the window to see the defaults return. The drop rates are computed from the chest
 * alone, without the window.
 */
#include "engine/data/resources.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class ChestDetails : public GameTest {
protected:
    // The panels are searched for among inactive objects too, as they are activated only later.
    // The details panel finds the opening panel by a relative path, so the two must stay siblings
    // under the canvas.
    ChestDetails() {
        hub().completeTutorialWithoutUltraBossAnimation();
        const Ref<SceneObject> canvas = spawn(
            "{name: Canvas, Canvas: {}, children: [{from: Prefabs/Screens/ChestOpening}, "
            "{from: Prefabs/Rewards/ChestDetails, ChestDetailsPanelHandler: {ChestOpeningPanel: ../ChestOpening}}]}");
        panel = canvas->findInChildren<ChestDetailsPanelHandler>(Search::InactiveToo);
        opening = canvas->findInChildren<ChestOpeningPanelHandler>(Search::InactiveToo);
        opening->canChangeScene = false;
        // Each report is kept with its amount, so that a list of one entry proves both the size of
        // the shortfall and that it was reported once.
        hub().NotEnoughGems.add(Callback<int>::unowned([this](int lack) { missing.push_back(lack); }));
    }

    // The chest is set before the activation, so that the panel has it as soon as it wakes. Two
    // frames then pass before texts and sizes are read.
    void show(const char* chest) {
        panel->ChestConfig = Resources::load<TokenCurrencyChest>(std::string("Config/TokenCurrencyChests/") + chest);
        panel->object().setActive(true);
        runFrames(2);
    }

    std::string shown(std::string_view path) const { return panel->object().findChild(path)->find<Text>()->text(); }

    /// As the menu does with the key.
    static void pressBackKey() { EXPECT_TRUE(hub().executeAndroidBackButtonAction()); }

    Ref<ChestDetailsPanelHandler> panel;
    Ref<ChestOpeningPanelHandler> opening;
    std::vector<int> missing;
};

// The weights are relative and need not add up to 100. The percents are the expected whole
// numbers, in the same order of rarity.
struct Weights {
    float common, rare, epic, galactic;
    std::array<int, 4> percents;
};

// With 2, 2, 1 and 0.125 the sum is 5.125: the first two shares of 39.02 give 39 each, 19.51 gives
// 20, and the last gets 100 - 98 = 2 instead of being rounded itself. The last rarity is the last
// one with a weight: for 1, 1, 1 and 0 the epic share is 100 - 66 = 34 and the galactic one stays
// 0. With 45, 45, 9.5 and 0.5, rounding 9.5 to 10 leaves nothing for the last.
TEST_F(ChestDetails, DropRatesRoundHalvesToEvenAndLeaveTheRemainderToTheLastRarity) {
    const Weights cases[] = {{60, 30, 10, 0, {60, 30, 10, 0}},
                             {1, 1, 1, 0, {33, 33, 34, 0}},
                             {1, 1, 1, 1, {25, 25, 25, 25}},
                             {2, 2, 1, 0.125f, {39, 39, 20, 2}},
                             {45, 45, 9.5f, 0.5f, {45, 45, 10, 0}},
                             // No weights at all: no chances, rather than a division by zero.
                             {0, 0, 0, 0, {0, 0, 0, 0}}};
    for (const Weights& weights : cases) {
        const auto chest = makeAsset<TokenCurrencyChest>("Test");
        chest->CommonTokenFrequency = weights.common;
        chest->RareTokenFrequency = weights.rare;
        chest->EpicTokenFrequency = weights.epic;
        chest->GalacticTokenFrequency = weights.galactic;
        EXPECT_EQ(ChestDetailsPanelHandler::dropRates(*chest), weights.percents)
            << weights.common << " " << weights.epic;
    }
}

TEST_F(ChestDetails, ShowsWhatTheChestHoldsAndHidesAGalacticChanceOfNothing) {
    show("RareChest");
    EXPECT_EQ(shown("Window/Header/Title"), "Rare Chest");
    EXPECT_EQ(shown("Window/Content/Facts/Rates/Common/Rate"), "65%");
    EXPECT_EQ(shown("Window/Buttons/Buy/Price/Amount"), "40");
    EXPECT_FALSE(panel->object().findChild("Window/Content/Facts/Rates/Galactic")->isActiveSelf());
    EXPECT_TRUE(panel->object().findChild("Window/Content/Picture/Models/RareChest")->isActiveSelf());
    EXPECT_NE(shown("Window/Content/Facts/Cards/Label").find("<size=75>"), std::string::npos);
}

TEST_F(ChestDetails, SellsTheChestForItsPriceAndOnlyReportsAShortfall) {
    profile().gems = 39;
    show("RareChest");
    panel->BuyButtonClicked();
    // 39 gems against a price of 40 lack 1. The refused sale takes nothing and leaves the window
    // open, so the next click needs no new show().
    EXPECT_EQ(missing, std::vector<int>{1});
    EXPECT_EQ(hub().getGems(), 39);
    EXPECT_TRUE(panel->object().isActive());

    profile().gems = 40;
    panel->BuyButtonClicked();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_FALSE(panel->object().isActiveSelf());
    ASSERT_TRUE(opening->object().isActive());
    ASSERT_EQ(opening->ChestsConfigs.size(), 1u);
    EXPECT_EQ(opening->ChestsConfigs[0]->name(), "RareChest");
}

TEST_F(ChestDetails, EachOpenerStartsFromTheDefaultsAndTheBackKeyIsGivenBack) {
    int outerPresses = 0, closes = 0;
    // Set before the window opens, because the window puts its own action in front of this one and
    // must restore it on closing.
    hub().setAndroidBackButtonAction(Callback<>::unowned([&] { ++outerPresses; }));
    panel->IsBuyButtonVisible = false;
    panel->OnClose.add(Callback<>::unowned([&] { ++closes; }));
    show("EpicChest");
    EXPECT_FALSE(panel->object().findChild("Window/Buttons")->isActiveSelf());

    pressBackKey();
    EXPECT_FALSE(panel->object().isActiveSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(outerPresses, 0);
    pressBackKey();
    EXPECT_EQ(outerPresses, 1);

    // Nothing is set this time. The button is back, and the first opener's handler is no longer
    // attached, so closes stays at 1.
    show("EpicChest");
    EXPECT_TRUE(panel->object().findChild("Window/Buttons")->isActiveSelf());
    panel->ClosePanel();
    EXPECT_EQ(closes, 1);
}

TEST_F(ChestDetails, WithoutItsBuyButtonTheWindowClosesUpUnderTheFacts) {
    show("RareChest");
    const Ref<UiRect> window = panel->object().findChild("Window")->find<UiRect>();
    const float withButton = window->size().y;
    panel->ClosePanel();
    // Set between the close and the next show, since closing turns the flag back on and would undo
    // an earlier change.
    panel->IsBuyButtonVisible = false;
    show("RareChest");
    // The button's row and the gap above it.
    EXPECT_FLOAT_EQ(window->size().y, withButton - 128);
    panel->ClosePanel();
    show("RareChest");
    EXPECT_FLOAT_EQ(window->size().y, withButton);
}

}  // namespace
}  // namespace corvane
