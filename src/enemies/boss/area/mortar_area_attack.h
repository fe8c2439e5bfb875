#pragma once

#include "enemies/boss/clip_timed_action.h"

namespace corvane {

/// A salvo of mortar shells: the first lands about where the hero is heading, and the others in a ring around it.
class MortarAreaAttack : public ClipTimedAction {
public:
    static void describe(Type<MortarAreaAttack>& type);

    void AnimationEvent(std::string_view name) override;

private:
    void onStart() override;
    void mortarShot();
    Vec3 calculateMortarTarget();

    int NumberOfShots = 5;

    Ref<SceneObject> mortarBone;
    Vec3 firstMortarTarget;
};

/// The shell that is seen to leave the mortar. It rises and is gone; the one that falls is its indicator's.
class MortarShot : public Component {
private:
    void onStart() override;
    void destroyShot() { destroy(object()); }
};

}  // namespace corvane
