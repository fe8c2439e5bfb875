/*
 * Drives the panel that deals skill cards, coins and gems after a trophy. Rewards are handed over
 * first with the Add calls, then Show deals them, and OnContinueClicked pays the coins and gems;
 * card tokens are credited as soon as they are added. Quitting or leaving the scene before
 * Continue must pay the same sums, once.
 */
#include "rewards/panels/cards_giving_panel_handler.h"

#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophy_room/achievement_reward_panel.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class CardsGiving : public GameTest {
protected:
    CardsGiving() {
        hub().completeTutorialWithoutUltraBossAnimation();
        open();
    }

    // Each call takes new balances as the baseline, so gains count from the latest opening and not
    // from the start of the test.
    void open() {
        panel = spawn("{Canvas: {}, children: [{from: Prefabs/Screens/CardsGiving}]}")
                    ->findInChildren<CardsGivingPanelHandler>(Search::InactiveToo);
        gemsBefore = hub().getGems();
        coinsBefore = hub().getCoins();
    }

    static AssetRef<Skill> skill(int index) { return hub().getSkills()->SkillsDictionary.values().at(index); }
    static AssetRef<Trophy> trophy() { return hub().getTrophies()->TrophiesDictionary.at("TROPHY_FINISH_TUTORIAL"); }
    // Reads the sum off the screen. A hidden gem line counts as 0, whatever text it still holds.
    int gemsOwed() const {
        const Ref<SceneObject> shown = panel->object().findChild("BonusGems/Amount");
        return panel->object().findChild("BonusGems")->isActiveSelf() ? std::stoi(shown->find<Text>()->text()) : 0;
    }
    int gemsGained() const { return hub().getGems() - gemsBefore; }
    int coinsGained() const { return hub().getCoins() - coinsBefore; }
    // The grid may also deal coins, so a child counts when it is active and carries a
    // SkillCardHandler.
    int cardsShown() const {
        return static_cast<int>(std::ranges::count_if(
            panel->object().findChild("Cards")->children(),
            [](const Ref<SceneObject>& card) { return card->isActiveSelf() && card->find<SkillCardHandler>(); }));
    }

    Ref<CardsGivingPanelHandler> panel;
    int gemsBefore = 0;
    int coinsBefore = 0;
};

TEST_F(CardsGiving, ASkillGivenTwiceIsOneCardAndAnEighthIsIgnored) {
    panel->AddSkillCard(skill(0), 3);
    panel->AddSkillCard(skill(0), 2);
    // Both calls count, 3 + 2, and before Show has run.
    EXPECT_EQ(hub().getTokenCount(skill(0)->Id), 5);
    // Skill 0 and skills 1 to 6 take the seven places; skill 7 is the eighth and gets no token
    // either.
    for (int i = 1; i < 8; ++i) panel->AddSkillCard(skill(i), 1);
    EXPECT_EQ(hub().getTokenCount(skill(7)->Id), 0);
    panel->Show(trophy());
    EXPECT_EQ(cardsShown(), 7);
}

TEST_F(CardsGiving, DealsTheCardsOneAfterAnotherThenPaysOnContinue) {
    panel->AddSkillCard(skill(0), 1);
    panel->AddSkillCard(skill(1), 1);
    panel->AddGems(7);
    panel->Show(trophy());
    const Ref<SceneObject> continueButton = panel->object().findChild("Continue");
    // The header takes 1.7 s, then the two cards come at 0 and 0.4 s, and Continue 1 s after the last place.
    runSeconds(3.3f);
    EXPECT_FALSE(continueButton->isActiveSelf());
    runSeconds(0.4f);
    EXPECT_TRUE(continueButton->isActiveSelf());
    EXPECT_EQ(panel->object().findChild("BonusGems/Amount")->find<Text>()->text(), "7");
    // The gems are on the screen by now but are not paid until Continue.
    EXPECT_EQ(gemsGained(), 0);

    panel->OnContinueClicked();
    EXPECT_EQ(gemsGained(), 7);
    EXPECT_FALSE(panel->object().isActive());

    // No gems are added this time, so a sum left over from the first showing would be paid again
    // here.
    panel->AddSkillCard(skill(2), 1);
    panel->Show(trophy());
    panel->OnContinueClicked();
    EXPECT_EQ(gemsGained(), 7) << "each showing pays only what was handed over for it";
}

TEST_F(CardsGiving, GemsAloneStandInTheMiddleAndBelowWhatTheGridDeals) {
    struct Showing {
        int cards, coins;
        bool isInTheMiddle;
    };
    // The last showing repeats the first, so a gem line moved down by the ones between must come
    // back to the middle.
    for (const auto [cards, coins, isInTheMiddle] :
         {Showing{0, 0, true}, Showing{2, 0, false}, Showing{0, 300, false}, Showing{0, 0, true}}) {
        for (int i = 0; i < cards; ++i) panel->AddSkillCard(skill(i), 1);
        panel->AddCoins(coins);
        panel->AddGems(4);
        panel->Show(trophy());
        runSeconds(3);
        const float gemsHeight = panel->object().findChild("BonusGems")->position().y;
        const float gridHeight = panel->object().findChild("Cards")->position().y;
        EXPECT_EQ(std::abs(gemsHeight - gridHeight) < 1, isInTheMiddle) << cards << " cards, " << coins << " coins";
        panel->OnContinueClicked();
    }
}

TEST_F(CardsGiving, ColoursTheRewardLineWithTheTier) {
    // Full red and full alpha give FF, 00, 00, FF in the text's colour tag.
    trophy()->Tier->TextColor = Color{1, 0, 0, 1};
    panel->Show(trophy());
    EXPECT_THAT(panel->object().findChild("Flag/Information")->find<Text>()->text(),
                testing::HasSubstr("<color=#FF0000FF>"));
}

TEST_F(CardsGiving, QuittingOrLeavingBeforeContinuePaysOnce) {
    panel->AddCoins(300);
    panel->AddGems(4);
    panel->Show(trophy());
    // Relaunching stands for a quit with Continue still unpressed.
    relaunch();
    EXPECT_EQ(coinsGained(), 300);
    EXPECT_EQ(gemsGained(), 4);

    // A new panel and new baselines, so the 9 gems are counted without the 4 before.
    open();
    panel->AddGems(9);
    panel->Show(trophy());
    loadScene("- {name: Empty}");
    runFrames();
    EXPECT_EQ(gemsGained(), 9);
}

TEST_F(CardsGiving, AClaimedTrophysCardsAreDealtHere) {
    const Ref<SceneObject> canvas = spawn(R"({Canvas: {}, children: [{from: Prefabs/Screens/CardsGiving},
        {name: Trophy, active: false, rect: fill, AchievementRewardPanel: {cardsGivingPanel: ../CardsGiving}}]})");
    // Replaces the panel from the constructor with the one that the trophy panel is wired to. It
    // starts inactive, hence the wider search.
    panel = canvas->findInChildren<CardsGivingPanelHandler>(Search::InactiveToo);
    canvas->findInChildren<AchievementRewardPanel>(Search::InactiveToo)->ShowTrophyReward(trophy());
    EXPECT_TRUE(panel->object().isActive());
    runSeconds(2.5f);
    // Cards that no skill can take turn into gems, so either kind may appear.
    EXPECT_GT(cardsShown() + gemsOwed(), 0);
    // Read now, since the panel does not outlive the relaunch.
    const int gems = gemsOwed();
    relaunch();
    EXPECT_EQ(gemsGained(), gems) << "gems for cards that no skill can take are paid once, also on a quit";
}

}  // namespace
}  // namespace corvane
