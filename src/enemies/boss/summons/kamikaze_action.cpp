#include "enemies/boss/summons/kamikaze_action.h"

#include "combat/explosives/self_exploder.h"
#include "combat/movement/target_chase_handler.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr int kRingSteps = 36;
constexpr float kRingHeight = 0.1f;

Ref<LineRenderer> findIndicator(const SceneObject& unit) {
    Ref<LineRenderer> last;
    for (const Ref<LineRenderer>& line : unit.findAllInChildren<LineRenderer>()) {
        if (line->object().name() == "DistanceLineIndicator") last = line;
    }
    return last;
}

}  // namespace

void KamikazeAction::describe(Type<KamikazeAction>& type) {
    DESCRIBE_FIELDS(type, MinTargetDistance, DelayBeforeExplode);
}

void KamikazeAction::onStart() {
    // Chosen again while its fuse burns, or after a freeze.
    if (chaseRoutine) return;
    explosive = findOnBoss<SelfExploder>();
    if (!explosive) return giveUp("the unit has no SelfExploder");

    // Hosted by the unit, both routines end when it explodes or is switched off.
    shouldExploded = false;
    chaseRoutine = explosive->start(chase());
    if (const Ref<LineRenderer> indicator = findIndicator(boss())) explosive->start(showReach(indicator));
}

bool KamikazeAction::hasArrived() const {
    const Ref<TargetChaseHandler> mover = findOnBoss<TargetChaseHandler>();
    return mover && mover->hasTarget() && mover->hasReachedTarget();
}

Routine KamikazeAction::chase() {
    // Started beside the hero, it has no chase to run and goes off at once.
    if (distanceToTarget() > MinTargetDistance) {
        while (!hasArrived()) co_await WaitUtils::General::WaitFor200Ms;
    }
    callActionEnded();
    shouldExploded = true;
    co_await seconds(DelayBeforeExplode);
    explosive->explode();
}

Routine KamikazeAction::showReach(Ref<LineRenderer> distanceIndicator) {
    for (;;) {
        const float reach = explosive->getDamageRadius();
        const float away = distanceToTarget();
        const float radius = shouldExploded || away <= reach ? reach : reach * reach / away;
        distanceIndicator->positions = Utils::getCirclePoints(boss().position().withY(kRingHeight), radius, kRingSteps);
        co_await endOfFrame();
    }
}

}  // namespace corvane
