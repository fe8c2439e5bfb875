#pragma once

#include "engine/scene/component.h"

namespace corvane {

class LineRenderer;

/// Shoots the frog's tongue at a target and reels it in, with the hero on its tip if he was near enough.
class FrogTongueHandler : public Component {
public:
    static void describe(Type<FrogTongueHandler>& type);

    /// Whoever stops this routine early calls `swallowTongue`.
    Routine TryGrabTarget(Ref<SceneObject> target, Callback<> grabSuccessfull);
    /// Lets go, and puts the tongue back at once.
    void swallowTongue();

private:
    void onStart() override { tongueStart = TongueBone->localPosition(); }
    void onLateUpdate() override;

    Routine TongueGrab(Callback<> grabAction);
    void TongueEject(float value) { currentTongueEject = value; }
    void CalculateClampedTarget();
    void placeTip(Vec3 localPosition);

    /// The tip.
    Ref<SceneObject> TongueBone;
    /// Drawn from the mouth to the tip, in the space of the tip's parent.
    Ref<LineRenderer> strand;
    /// Half of it to either side of where the frog faces.
    float MaxAngleSpan = 60;
    float MaxTongueLength = 20;
    float MaxTongueAffectionDistance = 3;
    /// Out and back.
    float GrabTime = 1;

    Ref<SceneObject> currentTarget;
    /// 0 in the mouth, 1 fully out.
    float currentTongueEject = 0;
    Vec3 tongueStart;
    Vec3 clampedTarget;
    Vec3 lerpedTarget;
    bool playerDrag = false;
};

}  // namespace corvane
