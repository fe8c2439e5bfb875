/*
 * Checks what a crystal generator earns, first in the base's own scene and then with the base
 * drawn behind the menu, and which bonuses other buildings carry into a mission. Tests write a
 * slot with chosen start and end times into the saved data, load a scene so that its controller
 * picks the slot up, then jump the clock and compare the crystals held. The saved data therefore
 * has to be ready before the scene is entered. In the scene crystals are paid without a claim,
 * while in the menu they pile up until one is made.
 */
#include "base_support.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "state/console_command_manager.h"
#include "state/utils.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

/// Five crystals each ten minutes, at the generator's first level.
constexpr std::int64_t kPeriod = 600;
constexpr int kPerPeriod = 5;
/// What the base holds without a storage.
constexpr int kCapacity = 500;

class BaseProduction : public BaseTest {
protected:
    /// An unlocked base whose generator has been producing since `startedAgo` seconds.
    void generatorRunningFor(std::int64_t startedAgo, std::int64_t pauseTotal = 0) {
        // The generator is the only building given here, so it is the last entry in the saved
        // slots and back() below finds it.
        standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
        BaseBuilderSlotData& generator = hub().GetBaseBuilderData().Slots.back();
        generator.IsGrinding = true;
        generator.GrindTimeStart = Utils::getSystemTimestamp() - startedAgo;
        generator.GrindTimeEnd = generator.GrindTimeStart + kPeriod;
        generator.GrindPauseTotal = pauseTotal;
    }
};

TEST_F(BaseProduction, TheSceneGivesWhatWasMadeWhileAwayUpToTheCapacityThenEachPeriod) {
    // 2 * 86400 + 300 is 173100 s: 288 whole periods of 600 s with 300 s left over. At five each
    // they make 1440, of which 500 fit.
    generatorRunningFor(2 * 86400 + 300);
    const int crystals = hub().getCrystals();
    enterBase();
    EXPECT_EQ(hub().getCrystals(), crystals + kCapacity) << "288 periods made 1440";
    EXPECT_EQ(slot(kSlotOfGenerator).GrindTimeStart, Utils::getSystemTimestamp() - 300)
        << "the unfinished period goes on";

    // The running period is 300 s old, so this jump covers just the rest of it and one more
    // payment falls due.
    WallClock::jump(kPeriod - 300);
    runFrames(2);
    EXPECT_EQ(hub().getCrystals(), crystals + kCapacity + kPerPeriod) << "periods paid in the scene ignore capacity";
    EXPECT_TRUE(slot(kSlotOfGenerator).IsGrinding);
}

TEST_F(BaseProduction, APaidPeriodIsNotPaidAgainWhileTheBaseIsLocked) {
    // 700 s is one whole period, paid on entry, and 100 s of the next. The jump below ends that
    // second period while the base is locked, and no third one starts.
    generatorRunningFor(kPeriod + 100);
    const int crystals = hub().getCrystals();
    enterBase();
    ASSERT_EQ(hub().getCrystals(), crystals + kPerPeriod);
    base().LockBase();
    WallClock::jump(kPeriod);
    runFrames(5);
    EXPECT_EQ(hub().getCrystals(), crystals + kPerPeriod + kPerPeriod) << "only the period that was running";
    runFrames(5);
    EXPECT_EQ(hub().getCrystals(), crystals + 2 * kPerPeriod);
    EXPECT_FALSE(slot(kSlotOfGenerator).IsGrinding);
}

TEST_F(BaseProduction, APeriodOfNoLengthCountsNone) {
    relaunch(R"({"BaseBuilding": {"CrystalsGeneratorGrindLevels": "5_0_M,5_0_M,5_0_M,5_0_M,5_0_M,5_0_M"}})");
    generatorRunningFor(100);
    // A period of 0 s is over as soon as it starts, so the scene counts it at once.
    BaseBuilderSlotData& generator = hub().GetBaseBuilderData().Slots.back();
    // The helper puts the end kPeriod after the start, so the empty period has to be written over
    // it before the scene loads.
    generator.GrindTimeEnd = generator.GrindTimeStart;
    const int crystals = hub().getCrystals();
    enterBase();
    runFrames(3);
    EXPECT_EQ(hub().getCrystals(), crystals);
    EXPECT_EQ(base().GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL), 0);
}

TEST_F(BaseProduction, AGrantedLevelProducesAtOnceAtItsRate) {
    generatorRunningFor(0);
    enterBase();
    ASSERT_TRUE(base().AddBuildingAtLevel(BUILDING_STANDARD_B, 3, false));
    // Read after the grant, so that the difference holds nothing but the period that follows.
    const int crystals = hub().getCrystals();
    WallClock::jump(kPeriod);
    runFrames(2);
    EXPECT_EQ(hub().getCrystals(), crystals + 12) << "the third level's twelve, not the first's five";
}

using BaseInMenu = BaseProduction;

TEST_F(BaseInMenu, StandsByItsAnchorAndCannotBeTapped) {
    standing({});
    enterMenu();
    // enterMenu() hangs the base at y -400, so the plate stands at -400 + 17.09 = -382.91.
    SceneObject& plate = *slot(kSlotOfGenerator).Object;
    EXPECT_EQ(plate.position(), Vec3(0, -400 + 17.09f, -11)) << "its place in the base, around the anchor";
    EXPECT_FALSE(plate.find<BoxCollider>()->isEnabled());
}

TEST_F(BaseInMenu, ProductionWaitsForTheClaimWhichForgetsThePauseItPaidFor) {
    // 3600 s less 600 s of pause leaves 3000 s, which is five periods or 25 crystals.
    generatorRunningFor(3600, 600);
    enterMenu();
    runSeconds(1.1f);
    EXPECT_EQ(base().GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL), 5 * kPerPeriod)
        << "fifty minutes once the pause is taken off";
    const int crystals = hub().getCrystals();

    base().ClaimCurrentlyGrindedCrystals();
    EXPECT_EQ(hub().getCrystals(), crystals + 5 * kPerPeriod);
    EXPECT_EQ(slot(kSlotOfGenerator).GrindPauseTotal, 0);

    runSeconds(1.1f);
    ASSERT_TRUE(slot(kSlotOfGenerator).IsGrinding) << "the menu starts the next period";
    // An hour is six periods, 30 crystals. Were the old pause of 600 s still taken off, only five
    // would count.
    WallClock::jump(3600);
    EXPECT_EQ(base().GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL), 6 * kPerPeriod);
}

TEST_F(BaseInMenu, AClaimBeyondTheCapacityLosesTheRest) {
    // A day holds 144 periods, so 720 crystals wait. The claim pays 500, and the other 220 are
    // gone, as the count of 0 afterwards shows.
    generatorRunningFor(86400);
    enterMenu();
    const int crystals = hub().getCrystals();
    base().ClaimCurrentlyGrindedCrystals();
    EXPECT_EQ(hub().getCrystals(), crystals + kCapacity);
    EXPECT_EQ(base().GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL), 0);
}

class BaseBonuses : public MissionTest {
protected:
    // Loads the mission afresh on each call, so the health read reflects the bonuses held at that
    // moment.
    int heroHealthInAMission() {
        loadMission(0);
        land();
        return heroHealth().getMaxHealth();
    }
};

TEST_F(BaseBonuses, TheWorkshopsAndTheMintReachAMissionAndGoWithTheBase) {
    const int plainHealth = heroHealthInAMission();
    BaseBuilderData& saved = hub().GetBaseBuilderData();
    saved.TutorialSeen = true;
    for (const auto [id, type, level] :
         {std::tuple{3, BUILDING_STANDARD_A, 3}, {4, BUILDING_STANDARD_C, 2}, {5, BUILDING_STANDARD_E, 4}})
        saved.Slots.push_back({.Id = id, .Tier = 1, .Level = level, .BuildingType = type, .State = STATE_COMPLETE});
    // The controller is loaded after the slots are saved, and the mission after the controller,
    // because the bonuses pass from the slots through the hub to the hero.
    loadScene(R"(
        - from: Prefabs/Managers/BaseBuildingConfig
        - {name: SpaceBaseInMenu, children: [{name: BaseController, BaseController: {ControllerMode: MODE_MENU}}]})");
    runFrames(2);

    EXPECT_EQ(heroHealthInAMission(), toInt(static_cast<float>(plainHealth) * 1.15f));
    EXPECT_FLOAT_EQ(hub().playerXPBoost, 0.09f);
    EXPECT_EQ(hub().playerArmourTier, 2);
    EXPECT_FLOAT_EQ(hub().robotDamageBoost, 0.4f);
    EXPECT_FLOAT_EQ(hub().robotHPBoost, 0.4f);
    EXPECT_FLOAT_EQ(hub().CoinsDropRateBoost, 0.1f);

    // The health check above went into a mission, so the menu's controller is loaded again to have
    // a base to reset.
    loadScene(R"(
        - from: Prefabs/Managers/BaseBuildingConfig
        - {name: SpaceBaseInMenu, children: [{name: BaseController, BaseController: {ControllerMode: MODE_MENU}}]})");
    runFrames(2);
    ConsoleCommandManager::CallConsoleCommand("resetbase");
    SceneObject::findByName("BaseController")->find<BaseController>()->SaveBaseData();
    EXPECT_EQ(hub().playerHPBoost, 0);
    // Without its workshop the robot's tier rests at 1, whereas the health bonus drops to 0.
    EXPECT_EQ(hub().robotTier, 1);
    EXPECT_FLOAT_EQ(hub().CoinsDropRateBoost, 0.1f) << "the mint's bonus stays until a mint sets it again";
}

}  // namespace
}  // namespace corvane
