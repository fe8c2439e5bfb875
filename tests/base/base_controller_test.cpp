#include "base_support.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

using BaseScene = BaseTest;

TEST_F(BaseScene, AFirstVisitFindsAGeneratorAndBuildsForFree) {
    BaseController& base = enterBase();
    ASSERT_EQ(base.SlotList.size(), 9);
    EXPECT_TRUE(base.ControllerFinishedStart);
    const auto generator = std::ranges::find(base.SlotList, BUILDING_STANDARD_B, &BaseSlot::BuildingType);
    ASSERT_NE(generator, base.SlotList.end());
    EXPECT_EQ(generator->Level, 1);

    const int crystals = hub().getCrystals();
    select(0);
    ASSERT_TRUE(base.StartBuilding(BUILDING_STANDARD_A));
    EXPECT_EQ(base.SlotBeingBuiltIndex(), 0);
    EXPECT_EQ(slot(0).State, STATE_BUILDING);
    WallClock::jump(10);
    runFrames();
    EXPECT_EQ(slot(0).State, STATE_COMPLETE);
    EXPECT_EQ(slot(0).Level, 1);
    EXPECT_EQ(base.SlotBeingBuiltIndex(), -1);
    EXPECT_EQ(hub().getCrystals(), crystals);
}

}  // namespace
}  // namespace corvane
