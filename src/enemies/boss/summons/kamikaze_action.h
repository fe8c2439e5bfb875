#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

class LineRenderer;
class SelfExploder;

/// What a kamikaze guard does: it chases the hero inside a ring that widens as it nears, and blows itself up. Only its
/// end or its removal stops that.
class KamikazeAction : public BossAction {
public:
    static void describe(Type<KamikazeAction>& type);

private:
    void onStart() override;

    Routine chase();
    Routine showReach(Ref<LineRenderer> distanceIndicator);
    bool hasArrived() const;

    float MinTargetDistance = 1.5f;
    float DelayBeforeExplode = 0;

    Ref<SelfExploder> explosive;
    RoutineHandle chaseRoutine;
    bool shouldExploded = false;
};

}  // namespace corvane
