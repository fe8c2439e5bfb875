#pragma once

#include "base/controller/base_controller.h"
#include "base/model/base_builder_data.h"
#include "base/slots/base_slot_activity_handler.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace corvane {

/// The game's managers, and a base on screen: in its own scene, or drawn behind the menu.
class BaseTest : public GameTest {
protected:
    static constexpr int kSlotOfGenerator = 2;

    BaseTest() { moveTimeWithTheDeviceClock(); }

    /// The base's own scene, started.
    BaseController& enterBase() {
        EXPECT_TRUE(Scenes::load("BaseBuilding"));
        runFrames(2);
        return base();
    }

    /// A controller as the main menu has one, with the base's configuration beside it.
    BaseController& enterMenu() {
        loadScene(R"(
            - from: Prefabs/Managers/BaseBuildingConfig
            - {name: SpaceBaseInMenu, at: [0, -400, 0], children: [{name: BaseController, BaseController: {ControllerMode: MODE_MENU}}]})");
        runFrames(2);
        return base();
    }

    static BaseController& base() { return *SceneObject::findByName("BaseController")->find<BaseController>(); }
    static BaseSlot& slot(int id) { return base().SlotList.at(id); }
    static BaseSlotActivityHandler& activity(int id) { return *base().activityOf(slot(id)); }

    /// A profile whose base has been unlocked, with these buildings standing complete.
    void standing(std::initializer_list<std::pair<int, BaseBuildingType>> buildings, int level = 1) {
        BaseBuilderData& saved = hub().GetBaseBuilderData();
        saved.TutorialSeen = true;
        // As the base's own scene leaves them after a visit.
        saved.PauseStart = saved.PauseEnd = -1;
        for (const auto& [id, type] : buildings) {
            saved.Slots.push_back({.Id = id,
                                   .Tier = 1,
                                   .Level = level,
                                   .BuildingType = type,
                                   .State = BaseSlotState::STATE_COMPLETE,
                                   .BuildTimeStart = -1,
                                   .BuildTimeEnd = -1,
                                   .LastBuildTimeEnd = -1,
                                   .GrindTimeStart = -1,
                                   .GrindTimeEnd = -1,
                                   .GrindStartOverride = -1,
                                   .GrindEndOverride = -1});
        }
    }

    /// Selects a slot as a tap would, unless it is selected already.
    static void select(int id) {
        if (base().GetSlotIndexSelectedByPlayer() != id) activity(id).AddressTapOnSlot();
    }
};

}  // namespace corvane
