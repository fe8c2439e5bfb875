/*
 * Runs the campaign map in the MainMenu scene and checks what the player meets there: the chapter
 * it opens on, how pages turn, where planets stand, why a chapter is locked, and what the star
 * chest and the popups pay. Progress goes into the hub before openMenu() loads the scene, and
 * jumpTo() or the scroller then changes the chapter. Scene objects are reached by name path, and
 * results are read back from their texts and rectangles or from the hub. Planet numbers start at
 * 1, whereas setMissionStar() and setSessionDataForLevel() take indexes from 0.
 */
#include <limits>

#include "campaign/map/chapter_chest_reward_ui_handler.h"
#include "campaign/map/chapter_map_ui_handler.h"
#include "campaign/map/chapters_scroll_view.h"
#include "campaign/map/current_campaign.h"
#include "campaign/map/galaxy_map_panel.h"
#include "campaign/map/planet_ui_handler.h"
#include "campaign/popups/planet_details_popup.h"
#include "enemies/boss/boss_fight_config.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using Chests = ChapterChestRewardUIHandler;

class GalaxyMapTest : public GameTest {
protected:
    // With the training over, the menu starts none of its tutorials, whose overlay would otherwise
    // lie over the map.
    GalaxyMapTest() { hub().completeTutorial(); }

    static void completePlanets(int count, int starsEach) {
        hub().setCompletedLevels(count);
        // One counter runs through planets and stars together: with 3 stars each, i = 4 is star 1
        // of planet index 1. With starsEach 0 the loop makes no pass, so nothing is divided by
        // zero and the planets count as finished without a star.
        for (int i = 0; i < count * starsEach; ++i) hub().setMissionStar(i / starsEach, i % starsEach);
    }
    void openMenu() {
        // Set anew at each opening, so that a size left by an earlier step does not carry over.
        // The drag lengths and layout sums below rest on the width of 1920.
        Screen::setDisplaySize(1920, 1080);
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runSeconds(0.5f);
    }
    void jumpTo(int chapter) { the<GalaxyMapPanel>("Map").forceSetChapter(chapter); }

    template <class T>
    static T& the(const std::string& path) {
        // The path must lead to an object that is there and carries a T. Where that is in doubt,
        // isShown() asks first, taking an empty lookup for hidden.
        return *SceneObject::findByName(path)->find<T>();
    }
    static bool isShown(const std::string& path) { return static_cast<bool>(SceneObject::findByName(path)); }
    static std::string textOf(const std::string& path) { return the<Text>(path).text(); }
    static ChaptersScrollView& scroller() { return the<ChaptersScrollView>("Map/Scroller"); }
};

TEST_F(GalaxyMapTest, OpensWhereThePlayerReplayedOrElseWhereTheCampaignGoesOn) {
    completePlanets(12, 3);
    // Twelve finished planets put the campaign at planet 13, the first of chapter 4. No replay
    // (-1) opens there; a replay of planet 3 opens its own chapter 1; a first win on planet 12,
    // which ends chapter 3, moves on to chapter 4 instead of staying with the planet played.
    for (const auto& [played, wasFirstWin, chapter] : {std::tuple{-1, false, 4}, {3, false, 1}, {12, true, 4}}) {
        hub().LastMissionNumberPlayedThisSession = played;
        hub().CompletedCurrentLevelFirstTime = wasFirstWin;
        openMenu();
        EXPECT_EQ(textOf("Map/Header"), "CHAPTER " + std::to_string(chapter));
        EXPECT_EQ(isShown("Content/Ship"), chapter == 4);
    }
}

TEST_F(GalaxyMapTest, ADragTurnsThePageByItsLengthOrItsLastStep) {
    openMenu();
    struct Drag {
        int from;
        float length;
        float lastStep;
        int to;
    };
    // A drag longer than 960, half the display's width, turns the page by its direction; 960
    // itself is not enough. Otherwise the last step decides: 4 turns the page and 3 does not.
    // Length wins over a contrary step (961 with -9 goes from 4 to 3), except where it leads off
    // the first chapter: from 1, the same drag lets the step lead to 2. Chapter 12 is the other
    // end.
    for (const Drag& drag : {Drag{4, -961, 0, 5},
                             {4, -960, -3, 4},
                             {4, 20, 4, 3},
                             {4, 961, -9, 3},
                             {1, 961, 0, 1},
                             {1, 961, -9, 2},
                             {11, -20, -4, 12},
                             {12, -961, -9, 12}}) {
        jumpTo(drag.from);
        scroller().onDragBegin({.position = {1000, 0}});
        scroller().onDragEnd({.position = {1000 + drag.length, 0}, .delta = {drag.lastStep, 0}});
        // This call comes while the page still settles and must change nothing. If it counted, the
        // drag of -960 from chapter 4 would end on 5 instead of 4.
        scroller().StartScroll(1);
        runSeconds(0.4f);
        EXPECT_EQ(scroller().shownChapter(), drag.to) << drag.from << " by " << drag.length;
    }
}

TEST_F(GalaxyMapTest, ScrollingRecyclesTheMapsAndKeepsEachPlanetInItsPlace) {
    completePlanets(20, 3);
    openMenu();
    jumpTo(5);
    // Taken with chapter 5 reached by a jump, to be compared below with the place that the same
    // planet has after a scroll from 4 to 5. Both ways must give one layout.
    const Vec3 planet18 = scroller().Get3DPlanetPosition(18);
    jumpTo(4);
    // The right-hand map is kept by reference: after the scroll the very same object has to stand
    // in the centre, moved there and not built again.
    const Ref<SceneObject> next = SceneObject::findByName("Right/ChapterMap");
    scroller().StartScroll(1);
    runSeconds(0.4f);
    EXPECT_EQ(SceneObject::findByName("Center/ChapterMap"), next);
    EXPECT_EQ(textOf("Left/ChapterMap/Planet 1/Tag/Number"), "13");
    EXPECT_NEAR(distance(scroller().Get3DPlanetPosition(18), planet18), 0, 0.01f);
    // The left map now starts with planet 13, so planet 12 belongs to a chapter that none of the
    // three maps holds. The answer for such a planet is the zero vector.
    EXPECT_EQ(scroller().Get3DPlanetPosition(12), Vec3{});
    EXPECT_FLOAT_EQ(the<Image>("Center/ChapterMap/PlanetLink 3").alpha(), 1);
    EXPECT_FLOAT_EQ(the<Image>("Center/ChapterMap/PlanetLink 4").alpha(), 0.2f);
    EXPECT_TRUE(isShown("ChapterLink2"));
    EXPECT_FALSE(isShown("ChapterLink3"));
    EXPECT_EQ(the<MeshRenderer>("Nebula/Back").sharedMaterial()->getTexture("_Palette1"),
              currentCampaign().GetChapterGradientTexture(5));
    EXPECT_FALSE(the<MeshRenderer>("Nebula/Front").isEnabled());
}

TEST_F(GalaxyMapTest, PlanetsSpreadWithTheirNumberAndFollowTheWindow) {
    openMenu();
    const float width = the<UiRect>("Center/ChapterMap").width();
    // The last planet stands at share * width / 2 from the map's middle, so chapter 1 uses 70 % of
    // the width and chapter 12 all of it. Heights that add up to zero keep the row centred
    // vertically.
    for (const auto& [chapter, share] : {std::pair{1, 0.7f}, {12, 1.f}}) {
        const std::vector<Vec2> planets = ChapterMapUIHandler::GetPlanetsLocalPositions(chapter);
        float heights = 0;
        for (const Vec2 planet : planets) heights += planet.y;
        EXPECT_NEAR(planets.back().x, share * width / 2, 0.01f);
        EXPECT_NEAR(heights, 0, 0.01f);
    }
    const float before = scroller().Get3DPlanetPosition(1).x;
    Screen::setDisplaySize(2520, 1080);
    runFrames(2);
    // The panel grows by 600, its middle moves by 300, and the map takes 70 % of the growth.
    EXPECT_NEAR(the<UiRect>("Center/ChapterMap").width(), width + 0.7f * 600, 0.01f);
    // A new player's ship stands at planet 1, which lies 0.35 of the map's width (half of the 0.7
    // share) left of the middle. The map grows by 420, so the planet moves 147 left against the
    // middle's 300 right: 153 in all.
    EXPECT_NEAR(SceneObject::findByName("Content/Ship")->position().x, before + 300 - 0.35f * 0.7f * 600, 0.01f);
}

TEST_F(GalaxyMapTest, EightPlanetsKeepTheirSizeAndStandApartEvenAt4By3) {
    openMenu();
    // The first chapter past the defined ones, with eight planets to fit into the row.
    const int generated = currentCampaign().GetDefinedChaptersAmount() + 1;
    ASSERT_EQ(currentCampaign().GetChapterMissionsCount(generated), 8);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
        Screen::setDisplaySize(width, height);
        jumpTo(generated);
        runFrames(2);
        // Lets the first planet pass, as it has no neighbour on its left.
        float previousRight = -std::numeric_limits<float>::infinity();
        for (int number = 1; number <= 8; ++number) {
            const SceneObject& planet = *SceneObject::findByName("Center/ChapterMap/Planet " + std::to_string(number));
            EXPECT_EQ(planet.localScale(), Vec3::one()) << "as the template has it";
            const std::array<Vec3, 4> corners = planet.find<UiRect>()->worldCorners();
            // Corner 0 gives the left edge and corner 2 the right one. Each planet has to begin
            // where the one before it ends or later, with 0.01 allowed for rounding.
            EXPECT_GE(corners[0].x + 0.01f, previousRight) << width << " wide, planet " << number;
            previousRight = corners[2].x;
        }
    }
}

TEST_F(GalaxyMapTest, TheChestsHintLeavesEveryPlanetsNumberAndStarsInSight) {
    const auto onScreen = [](const SceneObject& object) {
        const std::array<Vec3, 4> corners = object.find<UiRect>()->worldCorners();
        return Rect::fromMinMax(corners[0].xy(), corners[2].xy());
    };
    openMenu();
    for (const int width : {1440, 1920, 2520}) {
        Screen::setDisplaySize(width, 1080);
        for (int chapter = 1; chapter <= 12; ++chapter) {
            jumpTo(chapter);
            runFrames(2);
            // Without any stars the chest cannot be claimed, so the button brings up its contents
            // instead.
            the<Chests>("StarChest").ClaimButtonClicked();
            runFrames(2);
            const Rect hint = onScreen(*SceneObject::findByName("StarChest/Contents"));
            for (const Ref<SceneObject>& planet : SceneObject::findByName("Center/ChapterMap")->children()) {
                // The map's children also include links and the lock, which have no Tag or Stars
                // to look up.
                if (!planet->isActive() || !planet->find<PlanetUIHandler>()) continue;
                for (const std::string_view part : {"Tag", "Stars"}) {
                    EXPECT_FALSE(hint.overlaps(onScreen(*planet->findChild(part))))
                        << width << " wide, chapter " << chapter << ", " << planet->name() << "/" << part;
                }
            }
        }
    }
}

TEST_F(GalaxyMapTest, AClosedChapterSaysWhy) {
    completePlanets(3, 0);
    openMenu();
    EXPECT_FALSE(isShown("Center/ChapterMap/Locked"));
    EXPECT_EQ(textOf("Right/ChapterMap/Locked/Stars/Amount"), "0/3");
    // Three finished planets complete chapter 1, so chapter 2 lacks only stars. Chapter 3 still
    // waits for chapter 2 to be finished, and chapter 12 names the boss instead of either.
    for (const auto& [chapter, reason] : {std::pair{2, "COLLECT_MORE_STARS_TO_UNLOCK_CHAPTER"},
                                          {3, "FINISH_PREVIOUS_CHAPTER_TO_UNLOCK"},
                                          {12, "DEFEAT_DERIZI_TO_UNLOCK_ENDLESS_MODE"}}) {
        jumpTo(chapter);
        EXPECT_EQ(textOf("Center/ChapterMap/Locked/Reason"), Localizer::text(reason));
        EXPECT_EQ(isShown("Dots/Endless"), chapter == 12);
    }
}

TEST_F(GalaxyMapTest, TheNextChapterBoxNamesTheChapterThatWantsMoreStarsEachTimeItShows) {
    completePlanets(3, 0);
    const Ref<SceneObject> box = spawn(R"(
        name: Next
        active: false
        NextLockedChapterUIHandler: {ChapterLockedText: ./Chapter, StarsAmountText: ./Stars}
        children: [{name: Chapter, from: Prefabs/UI/Label}, {name: Stars, from: Prefabs/UI/Label}])");
    box->setActive(true);
    EXPECT_EQ(textOf("Next/Chapter"), "CHAPTER 2");
    EXPECT_EQ(textOf("Next/Stars"), "0/3");

    hub().setMissionStar(0, 0);
    hub().setMissionStar(1, 0);
    // The box counts when it is shown, so it has to be hidden and shown again before the two new
    // stars appear in its text.
    box->setActive(false);
    box->setActive(true);
    EXPECT_EQ(textOf("Next/Stars"), "2/3");
}

TEST_F(GalaxyMapTest, EveryPlanetHasAPictureInItsPopup) {
    openMenu();
    const Ref<PlanetDetailsPopup> popup = the<GalaxyMapPanel>("Map").PlanetDetailsPopup;
    popup->object().setActive(true);
    int planet = 0;
    for (int chapter = 1; chapter <= 30; ++chapter) {
        const AssetRef<Chapter> planets = currentCampaign().GetChapter(chapter);
        for (const AssetRef<Mission>& mission : planets->Missions) {
            // The running number goes on across chapters and is raised before its use, so the
            // first mission is planet 1. The popup and the boss lookup both take this number.
            ++planet;
            popup->SetMission(mission, planet, currentCampaign().GetBossFightConfig(planet));
            const auto pictures = SceneObject::findByName("Hint/Pictures")->children();
            EXPECT_EQ(std::ranges::count_if(pictures, [](Ref<SceneObject> one) { return one->isActive(); }), 1)
                << planet;
            EXPECT_EQ(textOf("Hint/Heading"), mission->IsBossFight() ? "BOSS FIGHT" : "HINT") << planet;
        }
    }
}

TEST_F(GalaxyMapTest, TitlesPutABlankBetweenTheWordAndTheNumberInEveryLanguage) {
    // The language is loaded before the scene, so that the texts are built from the Japanese
    // strings.
    Localizer::Instance()->loadStrings("ja");
    openMenu();
    EXPECT_EQ(textOf("Map/Header"), "チャプター 1");
    the<PlanetUIHandler>("Center/ChapterMap/Planet 1").PlanetButtonPressed();
    EXPECT_EQ(textOf("PlanetPopup/Window/Header/Title"), "惑星 1: DUSTFALL");
}

TEST_F(GalaxyMapTest, OfflinePlayIsRefusedUnlessThePopupIsSwitchedOff) {
    openMenu();
    CheckInternetConnection& check = the<CheckInternetConnection>("Menu");
    check.checkConnectionInTheBackground = false;
    Services::steer("device", "offline");
    ASSERT_TRUE(runUntil([] { return !InternetConnectionManager::Instance()->isConnected(); }));
    the<PlanetUIHandler>("Center/ChapterMap/Planet 1").PlanetButtonPressed();
    PlanetDetailsPopup& popup = the<PlanetDetailsPopup>("PlanetPopup");
    popup.ButtonPlayPressed();
    EXPECT_TRUE(isShown("InternetConnectionCheckPopup"));
    EXPECT_EQ(hub().LastMissionNumberPlayedThisSession, -1);

    check.showNoConnectionPopup = false;
    popup.ButtonPlayPressed();
    // Reads the 1 that the press has written and puts 0 in its place. A second press that started
    // the mission again would write 1 once more, so the 0 below shows that it did nothing.
    EXPECT_EQ(std::exchange(hub().LastMissionNumberPlayedThisSession, 0), 1);
    popup.ButtonPlayPressed();
    EXPECT_EQ(hub().LastMissionNumberPlayedThisSession, 0) << "a second press during the scene change";
}

TEST_F(GalaxyMapTest, StarChestsGoOnPastTheList) {
    EXPECT_EQ(Chests::getAmountOfStarsRequired(11), 186);
    EXPECT_EQ(Chests::getAmountOfStarsRequired(13), 234);
    // The number of chests already claimed picks the next one, here beyond the end of the list.
    hub().SetClaimedCampaignChestsAmount(13);
    EXPECT_EQ(Chests::getChestToClaim().ChestReward->name(), "GrandStarChest");
}

TEST_F(GalaxyMapTest, NewStarsCountOnceTheyHaveFlownIntoTheChest) {
    completePlanets(2, 3);
    hub().LastMissionStarsObtained = 2;
    openMenu();
    // Six stars are owned, but the two from the last mission are still on their way, so the count
    // shows 6 - 2 = 4 of the 6 needed. A click now only tells that 2 are missing.
    EXPECT_EQ(textOf("StarChest/Count"), "4/6");
    the<Chests>("StarChest").ClaimButtonClicked();
    EXPECT_THAT(textOf("Contents/Missing/Amount"), testing::EndsWith(" 2"));
    EXPECT_EQ(hub().GetClaimedCampaignChestsAmount(), 0);

    runSeconds(2);
    EXPECT_TRUE(isShown("StarChest/Claim"));
    the<Chests>("StarChest").ClaimButtonClicked();
    EXPECT_EQ(hub().GetClaimedCampaignChestsAmount(), 1);
    the<ChestOpeningPanelHandler>("ChestOpening").OnContinueClicked();
    runSeconds(1);
    // Claiming spends no stars: the 6 stay, and only the goal moves on to 14.
    EXPECT_EQ(textOf("StarChest/Count"), "6/14");
}

TEST_F(GalaxyMapTest, TheResetPopupPaysOnceHoweverItGoes) {
    hub().setShouldShowGalaxyResetPopup(true);
    const int gems = hub().getGems();
    openMenu();
    EXPECT_EQ(textOf("ResetPopup(Clone)/Window/Buttons/Ok/Label"), "CLAIM 100 GEMS");
    // The popup is left without a press on its button. The gems must still arrive, and arrive
    // once.
    openMenu();
    EXPECT_FALSE(isShown("ResetPopup(Clone)"));
    EXPECT_EQ(hub().getGems(), gems + 100);
}

TEST_F(GalaxyMapTest, TheLastPlanetAnnouncesTheEndlessGalaxyAndPaysAChest) {
    completePlanets(62, 3);
    // Index 61 is planet 62, the last defined one, set up as the mission just won.
    hub().setSessionDataForLevel(61, currentCampaign().getDefinedMission(62), currentCampaign().GetBossFightConfig(62));
    hub().CompletedCurrentLevelFirstTime = true;
    openMenu();
    // Closing the announcement is what brings up the chest, so the popup must go first.
    SceneObject::findByName("EndlessPopup(Clone)")->setActive(false);
    runFrames(2);
    EXPECT_TRUE(isShown("ChestOpening"));
    openMenu();
    EXPECT_FALSE(isShown("EndlessPopup(Clone)"));
}

}  // namespace
}  // namespace corvane
