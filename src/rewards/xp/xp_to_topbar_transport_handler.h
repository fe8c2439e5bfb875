#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace corvane {

class TopBarHandler;

/// An icon that pops out, flies to a counter and reports what it carries: on arrival, or at once if it is hidden on the
/// way. It destroys itself afterwards.
class ResourceFlyToTargetInMenuHandler : public Component {
public:
    static void describe(Type<ResourceFlyToTargetInMenuHandler>& type);

    void SetCurrencyFlyTarget(Ref<SceneObject> target) { CurrencyFlyTarget = target; }
    void SetNumberOfTransportedResource(int amount) { NumberOfTransportedResource = amount; }
    void SetTransportPositionOffset(Vec3 offset) { TransportPositionOffset = offset; }
    /// Does nothing without a target.
    void Animate();

    Event<int> OnTrasportCompleteAction;
    /// These two are for whoever launches the icon.
    int Id = 0;
    Vec3 TransportPositionOffset;

private:
    void onDisable() override;
    void shrink();
    void fly();
    void land();

    float AnimationStageTime = 0.5f;
    float ScaleStep1 = 3, ScaleStep2 = 2, ScaleStep3 = 1;
    /// The burst goes up to four of these, in the units of the icon's parent.
    float burstStep = 1;

    Ref<SceneObject> CurrencyFlyTarget;
    int NumberOfTransportedResource = 0;
    bool IsAnimating = false;
};

/// Sends XP to the top bar as a burst of icons, whose shares add up to the amount whatever becomes of them.
class XpToTopbarTransportHandler : public Component {
public:
    static void describe(Type<XpToTopbarTransportHandler>& type);

    /// Call it just before adding the XP to the profile.
    void AnimateXp(int amount, int playerLevel, int playerXp);
    void AnimateXps(int amount);
    void XpReachTarget(int amount);

private:
    void onCreate() override;
    void launch(int index, int amount);

    Ref<SceneObject> FlyingXpsPrefab;
    Ref<SceneObject> XpTransportSourcePosition;
    /// By default the top bar's "XpTarget".
    Ref<SceneObject> XpTransportTargetPosition;
    Vec3 TransportPositionOffset;
    float ZElementPositionStep = 0;
    bool AngleSwing = true;
    int NumberXpOfElements = 10;

    Ref<TopBarHandler> TopBar;
};

}  // namespace corvane
