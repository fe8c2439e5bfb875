/*
 * Walks through the main menu's side of the base: the button with its badge and hint bubble, the
 * details popup, the base panel behind it and the ways into the base scene. The tests prepare the
 * saved record, load the real menu and wait until it is online, then press named buttons and read
 * named labels. Times are set relative to the present and followed by a short run, as the badge
 * and the hint refresh about once a second. The popup opens over the base panel, so closing it
 * leaves that panel in view.
 */
#include "base/menu/base_details_popup_handler.h"
#include "base/menu/menu_space_base_handler.h"
#include "base_support.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophy.h"
#include "services/services.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "state/console_command_manager.h"
#include "state/utils.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

// The level from which the menu lets the player into the base; one below it shows the lock.
constexpr int kUnlockLevel = 7;
// Length in seconds of one production period; the tests expect 5 crystals for a full one.
constexpr std::int64_t kPeriod = 600;
/// Three crates for 300, 600 and 900 crystals.
constexpr std::string_view kCrateOffers =
    R"({"BaseBuilding": {"CratePanelSlots": "RareChest:300:1_H,EpicChest:600:2_H,GalacticChest:900:4_H"}})";

/// The real main menu, with its base behind the base panel.
class BaseMenu : public BaseTest {
protected:
    // The tutorials count as done and the level is set before the scene loads, so the menu comes
    // up with both in place. A relaunch belongs before this call, since the menu has to be loaded
    // again after it.
    void openMenu(int playerLevel = kUnlockLevel) {
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().tutorialTrophyRoomCompleted() = true;
        profile().level = playerLevel;
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
        // As after the loading screen, which lets nobody in offline.
        ASSERT_TRUE(runUntil(&InternetConnectionManager::isOnline));
    }

    /// An unlocked base whose generator has been producing for that long.
    void generatorRunningFor(std::int64_t startedAgo) {
        // The generator's slot has to be the last of the record, as back() is what gets the times.
        // The end lies one period after the start and may be long past; the storage then counts
        // the full periods since the start.
        standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
        BaseBuilderSlotData& generator = hub().GetBaseBuilderData().Slots.back();
        generator.IsGrinding = true;
        generator.GrindTimeStart = Utils::getSystemTimestamp() - startedAgo;
        generator.GrindTimeEnd = generator.GrindTimeStart + kPeriod;
    }

    /// Its first step is an active object's name; the rest may be switched off.
    static SceneObject& named(std::string_view path) {
        // The whole path is tried first. If that fails, the first step alone is looked up and the
        // rest is searched below it, which also reaches switched-off objects. A missing object
        // throws, so the reference returned is bound to something.
        Ref<SceneObject> found = SceneObject::findByName(path);
        if (const std::size_t slash = path.find('/'); !found && slash != std::string_view::npos) {
            if (const Ref<SceneObject> root = SceneObject::findByName(path.substr(0, slash)))
                found = root->findChild(path.substr(slash + 1));
        }
        if (!found) throw std::runtime_error("nothing is named " + std::string(path));
        return *found;
    }
    static std::string textOf(std::string_view name) { return named(name).find<Text>()->text(); }
    static void press(std::string_view name) { named(name).find<Button>()->click(); }
    static BaseDetailsPopupHandler& popup() { return *named("Popups/BaseDetails").find<BaseDetailsPopupHandler>(); }
    static bool badgeShown() { return named("BaseButton/Badge").isActiveSelf(); }
    static bool bubbleShown() { return named("BaseButton/Hint/Bubble").isActiveSelf(); }

    /// Upgrades the building of that slot, one level after the other, each as soon as it may.
    void raise(int id, int level) {
        // The building is selected anew for each step, since the upgrade works on the selection.
        // The clock jumps to the step's end and two frames let the level rise, which ends the
        // loop; a refused upgrade returns from here instead of spinning at an unchanged level.
        while (slot(id).Level < level) {
            select(id);
            ASSERT_TRUE(base().UpgradeBuilding(false)) << "slot " << id << " at level " << slot(id).Level;
            WallClock::jump(slot(id).BuildTimeEnd - Utils::getSystemTimestamp());
            runFrames(2);
        }
    }

    void pressBackKey() {
        InputFeed::keyDown(Key::Escape);
        InputFeed::keyUp(Key::Escape);
        runFrames(2);
    }

    /// Opens the popup by the base's button, and lets its first refresh run.
    void openPopup() {
        press("NavigationBar/Buttons/BaseButton");
        runSeconds(0.3f);
    }
};

TEST_F(BaseMenu, AnUnlockFromTheMenuReachesTheStoredProfileAtOnce) {
    openMenu();
    ConsoleCommandManager::CallConsoleCommand("unlockbase");
    EXPECT_TRUE(hub().GetBaseBuilderData().TutorialSeen);
}

TEST_F(BaseMenu, TheBadgeCountsAFinishedBuildingAndAFullStorageAndThePopupClearsTheFinishedOne) {
    // Two days are 288 periods, 1440 crystals' worth, so the storage stands at its cap of 500. It
    // and the finished building make up the 2 on the badge.
    generatorRunningFor(2 * 86400);
    hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification = kSlotOfGenerator;
    openMenu();
    runSeconds(1.1f);
    ASSERT_TRUE(badgeShown());
    EXPECT_EQ(textOf("BaseButton/Badge/Label"), "2");

    openPopup();
    EXPECT_EQ(hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification, -1);
    EXPECT_EQ(textOf("BaseButton/Badge/Label"), "1") << "the storage is still full";
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "500 / 500");

    press("BaseDetails/Window/Content/Collect/Claim");
    // The badge refreshes about once a second, so it is given a little more than that to notice
    // the emptied storage.
    runSeconds(1.2f);
    EXPECT_FALSE(badgeShown());
}

TEST_F(BaseMenu, AClaimFliesCrystalsToTheCounterWhichShowsTheWholeClaimAtTheFirstArrival) {
    // The extra 10 s belong to an unfinished period and add nothing: 3 full periods at 5 crystals
    // make 15.
    generatorRunningFor(3 * kPeriod + 10);
    openMenu();
    const int crystals = hub().getCrystals();
    openPopup();
    ASSERT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "15 / 500");
    press("BaseDetails/Window/Content/Collect/Claim");
    // The balance holds the whole claim at once; the flying icons delay just what the counter
    // shows.
    EXPECT_EQ(hub().getCrystals(), crystals + 15);
    runFrames(2);
    EXPECT_EQ(named("SpaceBase/Content/Crystals/Icon").children().size(), 1u) << "the first of five is on its way";
    runSeconds(0.5f);
    EXPECT_EQ(named("SpaceBase/Content/Crystals/Icon").children().size(), 5u);
    EXPECT_TRUE(runUntil([&] { return textOf("SpaceBase/Content/Crystals/Amount") == toText(crystals + 15); }));
    runSeconds(0.3f);
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "0 / 500");
    EXPECT_FALSE(named("BaseDetails/Window/Content/Collect/Claim").find<Button>()->isInteractable());
    EXPECT_TRUE(hub().getTrophies()->ClaimCrystals.front()->IsProgressCompleted());
}

TEST_F(BaseMenu, BelowTheUnlockLevelBothScreensShowTheLockWhileTheCollectPartStillLeadsToCrafting) {
    relaunch(kCrateOffers);
    hub().addCrystals(700, "Base");
    openMenu(kUnlockLevel - 1);
    openPopup();
    EXPECT_TRUE(named("BaseDetails/Window/Buttons/Lock").isActiveSelf());
    EXPECT_EQ(textOf("BaseDetails/Window/Buttons/Hint/Text"), "Unlocked at level 7");
    EXPECT_FALSE(named("BaseDetails/Window/Buttons/Enter").isActiveSelf());
    EXPECT_TRUE(named("BaseDetails/Window/Content/About/Random").isActive()) << "a random building instead";
    // The offers are compared with the balance one by one: 700 covers 300 and 600, though not both
    // together, and does not cover 900.
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "2 / 3");

    popup().CloseClicked();
    EXPECT_TRUE(named("Panels/SpaceBase").isActive());
    EXPECT_TRUE(named("SpaceBase/Content/Lock").isActiveSelf());
    EXPECT_FALSE(named("SpaceBase/Content/Enter").isActiveSelf());
    EXPECT_TRUE(runUntil([] { return textOf("SpaceBase/Content/Summary/Hint/Text") == "Unlocked at level 7"; }));

    // The lock takes away only the way in: two affordable crates keep the collect button, which goes to crafting.
    openPopup();
    ASSERT_TRUE(named("BaseDetails/Window/Content/Collect/Claim").find<Button>()->isInteractable());
    press("BaseDetails/Window/Content/Collect/Claim");
    EXPECT_TRUE(hub().ShowCraftingMenuOnBaseEnter);
    EXPECT_TRUE(runUntil([] { return Scenes::active() == "BaseBuilding"; }, 5));
}

TEST_F(BaseMenu, TheCollectPartOffersCratesTheBalancePaysForAndItsPictureEvenBeyondThePictures) {
    relaunch(kCrateOffers);
    standing({});
    const struct {
        int crystals;
        int craftingSlot;
        std::string amount;
        std::string label;
    } cases[] = {
        {500, -1, "1 / 3", "CRAFT"},
        {500, 0, "0 / 500", "COLLECT"},
        {1000, -1, "3 / 3", "CRAFT"},
    };
    openMenu();
    // The first two cases share a balance of 500. Without a crate the part counts affordable
    // offers; with one under way it shows the generator's storage, which is 0 here as no generator
    // stands.
    for (const auto& each : cases) {
        hub().resetCrystals();
        hub().addCrystals(each.crystals, "Base");
        base().SetCrateCraftingSlotIndex(each.craftingSlot);
        // Without a crate the end is -1, as in an empty record; otherwise it lies an hour ahead,
        // so the crate is not ready during the test.
        base().SetCrateCraftingEndTime(each.craftingSlot < 0 ? -1 : Utils::getSystemTimestamp() + 3600);
        openPopup();
        EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), each.amount) << each.crystals;
        EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Claim/Label"), each.label) << each.crystals;
        popup().CloseClicked();
        runFrames();
    }
    EXPECT_EQ(BaseDetailsPopupHandler::CountCratesPossibleToCraft(300, -1), 1);

    // Offers beyond the three pictures take the last one.
    const AssetRef<Sprite> last = Resources::load<Sprite>("Sprites/Chests/Galactic");
    EXPECT_EQ(popup().ChestIconFor(2), last);
    // Indexes start at 0, so 2 is the last picture and 3 is held back to it.
    EXPECT_EQ(popup().ChestIconFor(3), last);
}

// Through the popup itself, with four affordable offers for its three pictures.
TEST_F(BaseMenu, MoreAffordableCratesThanPicturesShowTheLastPicture) {
    relaunch(
        R"({"BaseBuilding": {"CratePanelSlots": "RareChest:10:1_H,RareChest:10:1_H,RareChest:10:1_H,RareChest:10:1_H"}})");
    standing({});
    // Four offers at 10 crystals are each within the 100, so the picture index would lie past the
    // three pictures if it were not held at the last.
    hub().addCrystals(100, "Base");
    openMenu();
    openPopup();
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "4 / 3");
    EXPECT_EQ(named("BaseDetails/Window/Content/Collect/Picture").find<Image>()->sprite,
              Resources::load<Sprite>("Sprites/Chests/Galactic"));
}

TEST_F(BaseMenu, AReadyCrateIsHintedAndItsCollectButtonEntersTheBaseToCraft) {
    relaunch(kCrateOffers);
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    BaseBuilderData& saved = hub().GetBaseBuilderData();
    saved.CrateCraftingSlotIndex = saved.CrateClaimSlotIndex = 1;
    saved.CrateCraftingEndTime = Utils::getSystemTimestamp() - 5;
    // The unlock notice uses the same bubble, so it is marked as seen to leave room for the
    // crate's hint.
    hub().setBaseUnlockedNotificationSeen(true);
    openMenu();
    runSeconds(1.1f);
    EXPECT_TRUE(bubbleShown()) << "the storage is far from full";
    EXPECT_EQ(textOf("BaseButton/Hint/Bubble/Text"), "COLLECT");

    openPopup();
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "Ready!");
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Claim/Label"), "OPEN CRATE");
    press("BaseDetails/Window/Content/Collect/Claim");
    EXPECT_TRUE(hub().ShowCraftingMenuOnBaseEnter);
    EXPECT_TRUE(runUntil([] { return Scenes::active() == "BaseBuilding"; }, 5));
}

TEST_F(BaseMenu, TheUnlockIsAnnouncedUntilTheFirstVisitAndSeenOnceInThePopupAfterIt) {
    openMenu();
    runSeconds(1.1f);
    ASSERT_TRUE(bubbleShown());
    EXPECT_EQ(textOf("BaseButton/Hint/Bubble/Text"), "Base unlocked!");

    // The notice counts as seen once the base is unlocked and the popup has been opened; the
    // bubble then goes at its next refresh.
    base().UnlockBase();
    openPopup();
    runSeconds(1.1f);
    EXPECT_TRUE(hub().getBaseUnlockedNotificationSeen());
    EXPECT_FALSE(bubbleShown());
}

TEST_F(BaseMenu, TheDrawnBaseComesIntoViewWithTheBasePanelOnly) {
    standing({});
    openMenu();
    SceneObject& anchor = named("SpaceBaseInMenu");
    // Hidden means lifted out of sight: 987.41 is the visible height of -12.59 plus 1000.
    const Vec3 hidden = anchor.position();
    EXPECT_EQ(hidden, Vec3(0.12f, 987.41f, 110));

    press("NavigationBar/Buttons/BaseButton");
    runFrames(2);
    EXPECT_EQ(anchor.position(), Vec3(0.12f, -12.59f, 110));
    EXPECT_TRUE(named("BaseInMenuStage/Sun").isActiveSelf());
    popup().CloseClicked();
    runFrames(2);
    EXPECT_EQ(anchor.position(), Vec3(0.12f, -12.59f, 110)) << "the panel stays, and so does the base";

    // Closing the popup is not enough to hide the base; leaving the panel for the galaxy map moves
    // it back up and switches the Sun object off.
    named("Panels/SpaceBase").find<MenuSpaceBaseHandler>()->backToGalaxyMap();
    runFrames(2);
    EXPECT_EQ(anchor.position(), hidden);
    EXPECT_FALSE(named("BaseInMenuStage/Sun").isActiveSelf());
}

TEST_F(BaseMenu, EachOpeningShowsAnotherRandomBuildingAndOneBuildingAlone) {
    EXPECT_EQ(BaseDetailsPopupHandler::DrawRandomBuildingIndex(1, 0), 0) << "the only one, again";
    EXPECT_EQ(BaseDetailsPopupHandler::DrawRandomBuildingIndex(0, -1), 0);
    // With more than one building the last index is excluded; one draw for each of the seven
    // values of last covers both ends of the range.
    for (int last = 0; last < 7; ++last) EXPECT_NE(BaseDetailsPopupHandler::DrawRandomBuildingIndex(7, last), last);

    standing({});
    openMenu();
    std::string shown;
    for (int opening = 0; opening < 3; ++opening) {
        openPopup();
        const std::string name = textOf("BaseDetails/Window/Content/About/Random/Name");
        EXPECT_NE(name, shown);
        EXPECT_EQ(named("BaseDetailsStage/Root").children().size(), 1u);
        shown = name;
        popup().CloseClicked();
        runFrames();
        EXPECT_FALSE(SceneObject::findByName("BaseDetailsStage")) << "the small scene goes with the popup";
    }
}

TEST_F(BaseMenu, ABuildingGoingUpIsShownWithItsLevelAndTimeAndAZeroPeriodCountsNothing) {
    relaunch(R"({"BaseBuilding": {"CrystalsGeneratorGrindLevels": "5_0_M,5_0_M,5_0_M,5_0_M,5_0_M,5_0_M"}})");
    generatorRunningFor(100);
    BaseBuilderSlotData& generator = hub().GetBaseBuilderData().Slots.back();
    // The stored period has no length either, matching the remote setting above; the amount then
    // has to come out as 0.
    generator.GrindTimeEnd = generator.GrindTimeStart;
    generator.State = BaseSlotState::STATE_BUILDING;
    // 90 s are 00:01:30, and the time the menu and the popup take to open brings the timer to
    // 00:01:29.
    generator.BuildTimeEnd = Utils::getSystemTimestamp() + 90;
    openMenu();
    openPopup();
    EXPECT_TRUE(named("BaseDetails/Window/Content/About/Building").isActive());
    EXPECT_EQ(textOf("BaseDetails/Window/Content/About/Building/Name"), "Crystal Generator");
    EXPECT_EQ(textOf("BaseDetails/Window/Content/About/Building/Level"), "Level 2");
    EXPECT_EQ(textOf("BaseDetails/Window/Content/About/Building/Timer/Text"), "00:01:29") << "a second has gone";
    EXPECT_EQ(textOf("BaseDetails/Window/Content/Collect/Amount"), "0 / 500") << "a period of no length makes none";
    runSeconds(1.1f);
    EXPECT_FALSE(badgeShown());
}

TEST_F(BaseMenu, ARemoteSwitchTakesTheButtonAwayAndThePanelsBackKeyLeadsToTheGalaxy) {
    relaunch(R"({"BaseBuilding": {"Enabled": "false"}})");
    standing({});
    openMenu();
    EXPECT_FALSE(SceneObject::findByName("NavigationBar/Buttons/BaseButton"));

    relaunch();
    openMenu();
    hub().SetGDPRAnalyticsAndSupport(true);
    openPopup();
    // The back key closes one layer at a time: first the popup, then the panel, which gives way to
    // the galaxy.
    pressBackKey();
    EXPECT_FALSE(SceneObject::findByName("Popups/BaseDetails"));
    EXPECT_TRUE(named("Panels/SpaceBase").isActive());
    pressBackKey();
    EXPECT_TRUE(named("Panels/Galaxy").isActive());
    EXPECT_FALSE(SceneObject::findByName("Panels/SpaceBase"));
    // The navigation bar follows: its ribbon marks the galaxy's button, not the base's.
    runSeconds(0.5f);
    EXPECT_NEAR(distance(named("NavigationBar/Buttons/Ribbon").position(),
                         named("NavigationBar/Buttons/GalaxyButton").position()),
                0, 0.01f);

    // What the base attack would use, which nothing starts.
    press("NavigationBar/Buttons/BaseButton");
    runSeconds(0.3f);
    popup().CloseClicked();
    MenuSpaceBaseHandler& panel = *named("Panels/SpaceBase").find<MenuSpaceBaseHandler>();
    panel.quickResult();
    panel.defendSpaceBase();
    EXPECT_EQ(eventsSent("analytics", "menu_autoDefend").size(), 1u);
    EXPECT_EQ(eventsSent("analytics", "menu_playDefend").size(), 1u);
    EXPECT_TRUE(runUntil([] { return Scenes::active() == "BaseBuilding"; }, 5));
}

TEST_F(BaseMenu, OfflineTheWayInAsksForAConnectionAndItsRetryEntersTheBase) {
    standing({});
    openMenu();
    // The menu's own check is off, so the connection popup below comes from the press on Enter.
    named("Menu").find<CheckInternetConnection>()->checkConnectionInTheBackground = false;
    stopBackendClock();
    Services::steer("device", "offline");
    ASSERT_TRUE(runUntil([] { return !InternetConnectionManager::Instance()->isConnected(); }));
    openPopup();
    press("BaseDetails/Window/Buttons/Enter");
    runSeconds(0.5f);
    EXPECT_TRUE(SceneObject::findByName("InternetConnectionCheckPopup"));
    EXPECT_EQ(Scenes::active(), "MainMenu");

    Services::steer("device", "online");
    ASSERT_TRUE(runUntil([] { return InternetConnectionManager::Instance()->isConnected(); }));
    // The connection is back before the retry is pressed; the retry then goes on into the base, so
    // the player need not press Enter again.
    press("InternetConnectionCheckPopup/Window/Buttons/Ok");
    EXPECT_TRUE(runUntil([] { return Scenes::active() == "BaseBuilding"; }, 5));
}

TEST_F(BaseMenu, TheBuildingTrophiesComeToAPlayerWhoEntersTheBaseFromTheMenu) {
    // Slots 3 to 5 start at level 2, so raising them to 3 and then to 6 takes 1 + 3 upgrades each,
    // twelve in total. The balances and the player level of 30 are high enough to pay for and
    // permit them.
    standing({{3, BUILDING_STANDARD_A}, {4, BUILDING_STANDARD_C}, {5, BUILDING_STANDARD_E}}, 2);
    hub().addCrystals(100000, "Base");
    hub().addCoins(1000000, "Debug");
    openMenu(30);
    openPopup();
    press("BaseDetails/Window/Buttons/Enter");
    ASSERT_TRUE(runUntil([] { return Scenes::active() == "BaseBuilding"; }, 5));
    runFrames(2);

    // The first trophy completes with the third building at level 3, not with two; the second is
    // complete once the three stand at level 6.
    const AssetRef<Trophy> builder = hub().getTrophies()->UpgradeBaseBuildingsTrophies.at(0);
    const AssetRef<Trophy> architect = hub().getTrophies()->UpgradeBaseBuildingsTrophies.at(1);
    for (const int id : {3, 4}) raise(id, 3);
    EXPECT_FALSE(builder->IsProgressCompleted()) << "two buildings at the third level";
    raise(5, 3);
    EXPECT_TRUE(builder->IsProgressCompleted());
    for (const int id : {3, 4, 5}) raise(id, 6);
    EXPECT_TRUE(architect->IsProgressCompleted());
}

}  // namespace
}  // namespace corvane
