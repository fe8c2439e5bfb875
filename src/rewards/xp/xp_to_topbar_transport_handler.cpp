/*
 * Splits an amount of XP over several icons, launches them one after another and credits the top
 * bar as each lands. An icon runs through a chain of tweens in which the end of one stage starts
 * the next: pop out, shrink, fly and land. IsAnimating marks an icon that still owes its report,
 * so land and onDisable never both report it. AnimateXp announces the whole amount to the top bar
 * before the shares arrive, whereas AnimateXps only sends the shares.
 */
#include "rewards/xp/xp_to_topbar_transport_handler.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "ui/menu/top_bar/top_bar_handler.h"

namespace corvane {
namespace {

constexpr float kLaunchInterval = 0.1f;
constexpr int kMostTilt = 45;
constexpr int kBurstSteps = 4;
constexpr float kTakeOffDelay = 0.01f;
constexpr float kLandingPitch = 2;
constexpr float kPitchSpread = 0.1f;
constexpr Vec3 kOutOfSight{-1000, -1000, 0};
constexpr float kLingerSeconds = 2;

}  // namespace

void ResourceFlyToTargetInMenuHandler::describe(Type<ResourceFlyToTargetInMenuHandler>& type) {
    DESCRIBE_FIELDS(type, AnimationStageTime, ScaleStep1, ScaleStep2, ScaleStep3, burstStep, Id);
}

void ResourceFlyToTargetInMenuHandler::Animate() {
    if (!CurrencyFlyTarget) return;
    // Scaled to nothing before it is activated, so the icon does not appear at full size first.
    object().setLocalScale({});
    object().setActive(true);
    IsAnimating = true;

    const int up = Random::range(-kBurstSteps, kBurstSteps);
    const int aside = std::abs(Random::range(-kBurstSteps, kBurstSteps));
    // A positive tilt sends the icon towards negative x, any other towards positive x. With aside
    // 3, up -2, a positive tilt and a burstStep of 10, it moves by (-30, -20).
    const Vec3 burst{static_cast<float>(object().rotation().z > 0 ? -aside : aside), static_cast<float>(up), 0};
    const TweenTiming popOut{.seconds = AnimationStageTime, .ease = Ease::OutSine};
    tween(this).moveTo(object().localPosition() + burst * burstStep).local().timing(popOut);
    tween(this).scaleTo(ScaleStep1).timing(popOut).then({this, &ResourceFlyToTargetInMenuHandler::shrink});
}

void ResourceFlyToTargetInMenuHandler::shrink() {
    tween(this)
        .scaleTo(ScaleStep2)
        .timing({.seconds = AnimationStageTime, .ease = Ease::InSine})
        .then({this, &ResourceFlyToTargetInMenuHandler::fly});
}

void ResourceFlyToTargetInMenuHandler::fly() {
    tween(this).scaleTo(ScaleStep3).timing({.seconds = AnimationStageTime, .ease = Ease::Linear});
    // The target's position is read when the flight starts, not when the icon is launched. The
    // delay makes this tween end just after the scaling of equal length, so land finds the icon at
    // its final size.
    tween(this)
        .moveTo(CurrencyFlyTarget->position())
        .timing({.seconds = AnimationStageTime, .ease = Ease::InSine, .delay = kTakeOffDelay})
        .then({this, &ResourceFlyToTargetInMenuHandler::land});
}

void ResourceFlyToTargetInMenuHandler::land() {
    // Cleared before the report, so that a disable from here on cannot report the same amount
    // again.
    IsAnimating = false;
    OnTrasportCompleteAction(NumberOfTransportedResource);
    if (SoundSpecs* chime = SoundConfig::rowToPlay(SoundIds::SOUND_COLLECT_COIN)) {
        // Varies the pitch between 1.9 and 2.1, so that a series of landings does not sound
        // uniform.
        chime->Pitch = kLandingPitch + Random::range(-kPitchSpread, kPitchSpread);
        AudioManager::Instance()->playSound(*chime);
    }
    object().setPosition(kOutOfSight);
    destroy(object(), kLingerSeconds);
}

void ResourceFlyToTargetInMenuHandler::onDisable() {
    // Only an icon that was hidden on its way passes this check; one that has landed or was never
    // started has nothing to report.
    if (!std::exchange(IsAnimating, false)) return;
    OnTrasportCompleteAction(NumberOfTransportedResource);
    destroy(object());
}

void XpToTopbarTransportHandler::describe(Type<XpToTopbarTransportHandler>& type) {
    DESCRIBE_FIELDS(type, FlyingXpsPrefab, XpTransportSourcePosition, XpTransportTargetPosition,
                    TransportPositionOffset, ZElementPositionStep, AngleSwing, NumberXpOfElements);
}

void XpToTopbarTransportHandler::onCreate() {
    TopBar = findAny<TopBarHandler>();
    // A target assigned in the scene takes precedence over the one found in the top bar.
    if (TopBar && !XpTransportTargetPosition) XpTransportTargetPosition = TopBar->object().findChild("**/XpTarget");
}

void XpToTopbarTransportHandler::AnimateXp(int amount, int playerLevel, int playerXp) {
    TopBar->AddDelayedXpAmount(amount, playerLevel, playerXp);
    AnimateXps(amount);
}

void XpToTopbarTransportHandler::AnimateXps(int amount) {
    // A setting of zero or less still sends one icon, which carries everything, and avoids a
    // division by zero.
    const int count = std::max(1, NumberXpOfElements);
    const int share = amount / count;
    for (int index = 0; index < count; ++index) {
        // The last icon also takes the remainder. For 47 XP and 10 icons, nine carry 4 and the
        // last carries 47 - 36 = 11. For 5 XP the first nine carry 0 and the last carries 5.
        const int carried = index == count - 1 ? amount - share * index : share;
        // Unlike a routine, a delayed call outlasts the closing of the panel.
        callAfter(static_cast<float>(index) * kLaunchInterval, [this, index, carried] { launch(index, carried); });
    }
}

void XpToTopbarTransportHandler::launch(int index, int amount) {
    // With the panel or the target hidden there is nothing to fly, so the share is credited at
    // once and the total stays right.
    if (!object().isActive() || !XpTransportTargetPosition->isActive()) return XpReachTarget(amount);

    // Each icon gets its own depth: with a step of 5, the one at index 3 starts 15 further along
    // z.
    const Vec3 depth{0, 0, static_cast<float>(index) * ZElementPositionStep};
    const float tilt = AngleSwing ? static_cast<float>(Random::range(-kMostTilt, kMostTilt)) : 0;
    const Ref<SceneObject> copy =
        instantiate(FlyingXpsPrefab, XpTransportSourcePosition->position() + TransportPositionOffset + depth,
                    Quat::euler({0, 0, tilt}), XpTransportTargetPosition);

    ResourceFlyToTargetInMenuHandler& icon = *copy->find<ResourceFlyToTargetInMenuHandler>();
    // The target, the amount and the listener must be in place before Animate, which does nothing
    // without a target and leads to the report.
    icon.SetCurrencyFlyTarget(XpTransportTargetPosition);
    icon.SetNumberOfTransportedResource(amount);
    icon.SetTransportPositionOffset(TransportPositionOffset);
    icon.OnTrasportCompleteAction.add(this, &XpToTopbarTransportHandler::XpReachTarget);
    icon.Animate();
}

void XpToTopbarTransportHandler::XpReachTarget(int amount) {
    if (TopBar) TopBar->AddFlyingXp(amount);
}

}  // namespace corvane
