// What the base tells its first-visit tutorial. Each step of the tutorial that waits for the controller waits for one
// thing on one building; anything else, such as a build left over from an interrupted visit, must not move it on.

#include "base/controller/base_controller.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseTutorialTrigger;

struct AwaitedBy {
    int step;
    BaseTutorialTrigger trigger;
    BaseBuildingType building;
    /// Whether the step waits for this only with time gates, only without, or either way.
    enum { EITHER, WITH_GATES, WITHOUT_GATES } gates = EITHER;
};

// The armour workshop comes first, then the crate builder, then an upgrade of the generator.
constexpr AwaitedBy kAwaited[] = {
    {210, TRIGGER_BUILD_PRESSED, BUILDING_STANDARD_A},
    {211, TRIGGER_BUILD_COMPLETED, BUILDING_STANDARD_A, AwaitedBy::WITHOUT_GATES},
    {212, TRIGGER_COMPLETE_NOW_PRESSED, BUILDING_STANDARD_A, AwaitedBy::WITH_GATES},
    // A build that runs out while the hand points at complete-now finishes the step as the press would.
    {212, TRIGGER_BUILD_COMPLETED, BUILDING_STANDARD_A, AwaitedBy::WITH_GATES},
    {222, TRIGGER_BUILD_PRESSED, BUILDING_STANDARD_G},
    {223, TRIGGER_BUILD_COMPLETED, BUILDING_STANDARD_G, AwaitedBy::WITHOUT_GATES},
    {224, TRIGGER_COMPLETE_NOW_PRESSED, BUILDING_STANDARD_G, AwaitedBy::WITH_GATES},
    {224, TRIGGER_BUILD_COMPLETED, BUILDING_STANDARD_G, AwaitedBy::WITH_GATES},
    {233, TRIGGER_UPGRADE_PANEL_SHOWN, BUILDING_STANDARD_B},
    {235, TRIGGER_UPGRADE_STARTED, BUILDING_STANDARD_B},
    {237, TRIGGER_COMPLETE_NOW_PRESSED, BUILDING_STANDARD_B, AwaitedBy::WITH_GATES},
    {237, TRIGGER_BUILD_COMPLETED, BUILDING_STANDARD_B, AwaitedBy::WITH_GATES},
};

}  // namespace

bool BaseController::TutorialStepAwaits(int step, BaseTutorialTrigger trigger, bool timeGatesEnabled,
                                        BaseBuildingType building) {
    for (const AwaitedBy& awaited : kAwaited) {
        const bool gatesFit =
            awaited.gates == AwaitedBy::EITHER || (awaited.gates == AwaitedBy::WITH_GATES) == timeGatesEnabled;
        if (awaited.step == step && awaited.trigger == trigger && awaited.building == building && gatesFit) return true;
    }
    return false;
}

void BaseController::advanceTutorialOn(BaseTutorialTrigger trigger, BaseBuildingType building) {
    if (TutorialSeen || ControllerMode != BaseControllerMode::MODE_STANDARD || !TutorialHandler) return;
    if (TutorialStepAwaits(TutorialHandler->GetTutorialState(), trigger, GetTimeGatesEnabled(), building))
        TutorialHandler->AdvanceToNextState();
}

void BaseController::ClearSLideAction() {
    if (BaseBuildingPinchToZoomAndSlideToMove) BaseBuildingPinchToZoomAndSlideToMove->ClearSLideAction();
}

}  // namespace corvane
