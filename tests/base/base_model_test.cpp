/*
 * Checks how the base's building tables and saved slots are put together, mostly on a controller
 * that has not started. Remote attributes are applied first, then the BaseBuildingConfig manager
 * is created and takes them in, and a controller from unstartedBase copies its slots from that
 * config before the saved data goes over them. Tests of the tables read the config singleton;
 * tests of saving go through the hub's base data, one of them across a relaunch. Two short suites
 * at the end cover a stored profile that holds no base and the order of a real start-up.
 */
#include "base/controller/base_controller.h"
#include "base/model/base_builder_data.h"
#include "base/model/base_building_config.h"
#include "shell/start_up_test.h"
#include "state/profile/stored_text.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

class BaseModel : public CatalogueTest {
protected:
    /// A controller that has not started: its slots come from the configuration, with the saved base laid over them.
    BaseController& unstartedBase(bool doNotLoadSavedData = false) {
        BaseController& base = *spawn("{name: BaseController, BaseController: {}}")->find<BaseController>();
        // Set before LoadBaseData, which is where the flag has its effect. The config manager must
        // exist by now too, as the slots below are read from its instance.
        base.DoNotLoadSavedData = doNotLoadSavedData;
        // The list's size before the insertion becomes the slot's id, so ids run 0, 1, 2 and match
        // positions in SlotList.
        for (const SlotConfig& slot : BaseBuildingConfig::Instance()->SlotsConfiguration)
            base.SlotList.emplace_back(static_cast<int>(base.SlotList.size()), slot, false);
        base.LoadBaseData();
        return base;
    }

    static const BuildingConfig& building(BaseBuildingType type) {
        return BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.at(type);
    }

    void createWithRemote(const std::string& attributes) {
        // Takes bare JSON members without the outer braces. The remote values go in before the
        // manager is created; in the other order the tables would already stand when the values
        // arrive.
        applyRemote(R"({"BaseBuilding": {)" + attributes + "}}");
        addManager("BaseBuildingConfig");
    }
};

TEST_F(BaseModel, EveryBuildingHasARowForEachLevel) {
    addManager("BaseBuildingConfig");
    ASSERT_EQ(BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.size(), 7);
    for (const auto& [type, config] : BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary) {
        for (int i = 0; i < config.MaximumBuildLevel; ++i)
            EXPECT_TRUE(config.BuildLevelsAsArray.at(i) && config.BuildPricesAsArray.at(i) &&
                        config.BuildTimesAsArray.at(i));
    }
}

TEST_F(BaseModel, RemoteListsExtendAndRewriteTheTables) {
    createWithRemote(
        R"("BuildLevel_CoinsMint": "7", "BuildCost_Multiplier": "0.5", "BuildCost_CoinsMint": "5,7,1,1,1,1,900",
        "CoinDropBonusIngameParams": "1,2,3,4,5,6,7", "BuildTime_RobotWorkshop": "0_M,2_H,7,1_D,1_D,1_D", "ArmoryIngameParams": "9_9,9_9",
        "BuildLevel_CrystalsGenerator": "2", "CrystalsGeneratorGrindLevels": "10_1_H,oops")");
    // Two entries of the text do not have the form of their neighbours, "7" among the times and
    // "oops" among the grind levels. The entries beside them must still be read.
    EXPECT_EQ(takeErrors().size(), 2);

    const BuildingConfig& mint = building(BUILDING_STANDARD_C);
    EXPECT_EQ(mint.BuildLevelsAsArray.at(6)->MinimumPlayerLevel, 1);
    // Halved prices are rounded to the nearest whole number, and a tie goes to the even one: 5
    // becomes 2.5 and then 2, 7 becomes 3.5 and then 4, 900 becomes 450. Index 6 is the seventh
    // level, which the remote level count of 7 asks for.
    for (const auto [index, crystals] : {std::pair{0, 2}, {1, 4}, {6, 450}})
        EXPECT_EQ(mint.BuildPricesAsArray.at(index)->CrystalAmount, crystals);
    EXPECT_EQ(BaseBuildingConfig::Instance()->CoinDropBonusIngameParams.at(6).CoinDropBonus, 7);
    // A time of zero is expected in seconds although the text says 0_M, while 2_H keeps its hours.
    EXPECT_EQ(building(BUILDING_STANDARD_E).BuildTimes[0].TimeUnit, TimeUnit::TIMEUNIT_SECOND);
    EXPECT_EQ(building(BUILDING_STANDARD_E).BuildTimes[1].TimeUnit, TimeUnit::TIMEUNIT_HOUR);
    EXPECT_LT(BaseBuildingConfig::Instance()->ArmoryIngameParams[0].XPBoost, 1);
    EXPECT_EQ(building(BUILDING_STANDARD_B).GrindLevels[0].AmountPerTime, 10);
}

TEST_F(BaseModel, NegativePricesRatesAndFactorsKeepTheDesignersOnes) {
    createWithRemote(
        R"("BuildCost_Multiplier": "-2", "BuildCost_CoinsMint": "-5,7,1,1,1,1", "ArmoryIngameParams": "-9_9,9_-9",
        "HCAmountFromSecondsMultiplier": "-1", "CraftingHCAmountFromSecondsMultiplier": "-1", "ResourcePerHC": "0",
        "InstantUpgradeResourcePerHC": "-40")");
    // None of the remote factors may show in these results. For instance, 400 for 10 gems is a
    // rate of 40 a gem, so the -40 was passed over and not used with its sign dropped.
    EXPECT_EQ(BaseController::GetHCAmountFromSeconds(3600), 20);
    EXPECT_EQ(BaseController::GetCraftingHCAmountFromSeconds(3600), 20);
    EXPECT_EQ(BaseController::ResourceToHc(62), 2);
    EXPECT_EQ(BaseController::InstantUpgradeGems(400), 10);
    for (const auto& [type, config] : BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary) {
        for (const BuildingPriceConfig& row : config.BuildPrices) EXPECT_GE(row.CrystalAmount, 0);
    }
    for (const auto& row : BaseBuildingConfig::Instance()->ArmoryIngameParams) EXPECT_GE(row.XPBoost, 0);
    takeErrors();
}

TEST_F(BaseModel, AnAbsentListRewritesABuildingOfOneLevelWithItsDefault) {
    createWithRemote(
        R"("BuildLevel_CrystalsStorage": "1", "BuildLevel_CrateBuilder": "1", "BuildLevel_CoinsMint": "1")");
    // With one level and no list sent, the first row is overwritten with zero. The second row of
    // the storage table lies beyond the one level and keeps its amount.
    EXPECT_EQ(building(BUILDING_STANDARD_F).StorageLevelsAsArray.at(0)->GrindStorageCapacity, 0);
    EXPECT_EQ(building(BUILDING_STANDARD_G).CraftLevelsAsArray.at(0)->CraftingTimeDecreseFactorAmount, 0);
    EXPECT_GT(building(BUILDING_STANDARD_F).StorageLevels[1].GrindStorageCapacity, 0) << "only the one level";
    // The lists of prices, times and bonuses need two elements at least.
    EXPECT_GT(building(BUILDING_STANDARD_C).BuildPricesAsArray.at(0)->CrystalAmount, 0);
    EXPECT_GT(BaseBuildingConfig::Instance()->CoinDropBonusIngameParams.at(0).CoinDropBonus, 0);
}

TEST_F(BaseModel, SlotsComeBackAfterARelaunch) {
    addManager("BaseBuildingConfig");
    BaseController& base = unstartedBase();
    base.SlotList[2].BuildingType = BUILDING_STANDARD_B;
    base.SlotList[2].Level = 3;
    // Does not fit in 32 bits, so a narrower type anywhere on the way through the save would
    // change it.
    base.SlotList[2].GrindTimeEnd = 5'000'000'000;
    base.TutorialSeen = true;
    base.SaveBaseData();
    // A spectator's save must leave the stored base alone: level 4 is set and saved in this mode,
    // yet level 3 is what comes back.
    base.ControllerMode = BaseControllerMode::MODE_SPECTATOR;
    base.SlotList[2].Level = 4;
    base.SaveBaseData();

    relaunch();
    addManager("BaseBuildingConfig");
    const BaseController& loaded = unstartedBase();
    EXPECT_EQ(loaded.SlotList[2].Level, 3);
    // The test never set MaxLevel or AlreadyBuilt; both have to be worked out again for the loaded
    // slot.
    EXPECT_EQ(loaded.SlotList[2].MaxLevel, 6);
    EXPECT_EQ(loaded.SlotList[2].GrindTimeEnd, 5'000'000'000);
    EXPECT_THAT(loaded.AlreadyBuilt, testing::ElementsAre(BUILDING_STANDARD_B));
    EXPECT_TRUE(loaded.TutorialSeen);
}

TEST_F(BaseModel, AFirstBuildFromTheProfileLearnsItsHighestLevelWhenRefreshed) {
    addManager("BaseBuildingConfig");
    // The first row gives a building but no level, as for a first build. The second has an id far
    // from the first and no building, and must add nothing to AlreadyBuilt.
    hub().GetBaseBuilderData().Slots = {{.Id = 1, .BuildingType = BUILDING_STANDARD_A}, {.Id = 99, .Level = 2}};
    BaseController& base = unstartedBase();
    EXPECT_EQ(base.SlotList[1].MaxLevel, -1);
    base.SlotList[1].refreshMaxLevel();
    EXPECT_EQ(base.SlotList[1].MaxLevel, 6);
    EXPECT_THAT(base.AlreadyBuilt, testing::ElementsAre(BUILDING_STANDARD_A));
}

TEST_F(BaseModel, AFreshBaseForDesignersReplacesTheSavedOneWithItsOwnValues) {
    addManager("BaseBuildingConfig");
    hub().GetBaseBuilderData().Slots = {{.Id = 1, .Level = 2, .BuildingType = BUILDING_STANDARD_A}};
    const BaseController& base = unstartedBase(true);
    EXPECT_EQ(base.SlotList[1].Level, 0);
    // Skipping the load also writes: the armoury saved in slot 1 is gone from the profile, which
    // now has a row for each slot of the fresh base.
    const BaseBuilderData& saved = hub().GetBaseBuilderData();
    ASSERT_EQ(saved.Slots.size(), base.SlotList.size());
    EXPECT_EQ(saved.Slots[1].BuildingType, BUILDING_NONE);
    for (const std::int64_t unset : {saved.PauseStart, saved.PauseEnd, saved.DroneActiveStart, saved.DroneActiveEnd})
        EXPECT_EQ(unset, -1);
}

using StoredBase = StoredProfileTest;

TEST_F(StoredBase, AProfileWithoutOneAnnouncesNoFinishedBuilding) {
    for (const char* raw : {R"({"saveDataVersion":13})", R"({"saveDataVersion":13,"baseBuilderData":null})"}) {
        // Starts from a real slot id, so the test passes only if loading resets it. Slot ids begin
        // at 0, which is why -1 means none.
        hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification = 4;
        ASSERT_TRUE(load(raw)) << raw;
        EXPECT_EQ(hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification, -1) << raw;
    }
}

using BaseAtStartUp = StartUpTest;

TEST_F(BaseAtStartUp, ReadsItsTablesAfterTheDownload) {
    // Goes through the whole launch instead of adding the manager by hand, so 11 shows up only if
    // the tables are read once the remote values are there.
    launchIntoMenu(R"({"BaseBuilding": {"BaseBuildingUnlockLevel": "11"}})");
    EXPECT_EQ(BaseBuildingConfig::Instance()->BaseBuildingUnlockLevel, 11);
}

}  // namespace

}  // namespace corvane
