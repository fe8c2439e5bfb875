/*
 * Drives crate crafting through its whole course, from the start over a restart and the due time
 * to the claim, by moving the wall clock instead of waiting. The factor for builder times and the
 * gem price of finishing at once are checked beside it.
 */
#include "base_support.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum BaseBuildingType;

using CrateCrafting = BaseTest;

TEST_F(CrateCrafting, ACrateBecomesReadyWithinASecondOfItsEndAndComesBackAfterARestart) {
    standing({{6, BUILDING_STANDARD_G}}, 6);
    enterBase();
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), -1) << "a record that never held a crate";
    EXPECT_FLOAT_EQ(base().GetCraftingDecreeseTimeFactor(), 0.5f);

    base().StartCrateCrafting(1, 600);
    runFrames();
    relaunch();
    enterMenu();
    EXPECT_EQ(base().GetCrateCraftingSlotIndex(), 1);
    EXPECT_EQ(base().GetCrateClaimSlotIndex(), -1);
    // Jumping by end minus now puts the clock exactly at the end. The claim slot follows up to a
    // second later, hence the 1.1 s.
    WallClock::jump(base().GetCrateCraftingEndTime() - Utils::getSystemTimestamp());
    runSeconds(1.1f);
    EXPECT_EQ(base().GetCrateClaimSlotIndex(), 1);
    EXPECT_EQ(hub().GetBaseBuilderData().CrateClaimSlotIndex, 1);

    base().ClaimCrateCrafted();
    EXPECT_EQ(hub().GetBaseBuilderData().CrateCraftingSlotIndex, -1);
    EXPECT_EQ(hub().GetBaseBuilderData().CrateCraftingEndTime, -1);
}

TEST_F(CrateCrafting, WithoutACrateBuilderTimesShrinkToNothing) {
    standing({});
    enterBase();
    EXPECT_EQ(base().GetCraftingDecreeseTimeFactor(), 0);
}

TEST_F(CrateCrafting, FinishingNowCostsWhatBuildingTimeCosts) {
    // Longer waits are cheaper by the second: 3600 s at 20 gems is 180 s a gem, 86400 s at 260
    // about 332.
    for (const auto [seconds, gems] : {std::pair<std::int64_t, int>{0, 0},
                                       {60, 1},
                                       {61, 1},
                                       {3600, 20},
                                       {3601, 20},
                                       {43200, 135},
                                       {86400, 260},
                                       {172800, 383}})
        EXPECT_EQ(BaseController::GetCraftingHCAmountFromSeconds(seconds), gems) << seconds;
}

}  // namespace
}  // namespace corvane
