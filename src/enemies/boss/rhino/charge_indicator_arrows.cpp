/*
 * Lays out a row of arrows that point at a target and blink one after another. Show hands each
 * arrow its target, place and timing and then switches its object on; from there the arrow fades
 * in and out and turns after the target by itself, until Hide switches it off. IsActive is the
 * shared mark that lets a caller repeat either call at every tick.
 */
#include "enemies/boss/rhino/charge_indicator_arrows.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr float kFlatOnTheGround = 90;
/// The arrows come in groups: every third stands half a step further out.
constexpr int kGroupSize = 3;

}  // namespace

void ChargeIndicatorArrow::describe(Type<ChargeIndicatorArrow>& type) {
    DESCRIBE_FIELDS(type, Arrow, Target, StartDelay, ShowTime);
}

// This object is pitched by 90 degrees, so its local y axis lies along the ground and the offset
// is a distance towards the target.
void ChargeIndicatorArrow::SetPositionOffset(float offset) {
    Arrow->object().setLocalPosition(Arrow->object().localPosition().withY(offset));
}

void ChargeIndicatorArrow::SetColor(Color color) { Arrow->setTint(color); }

void ChargeIndicatorArrow::onEnable() {
    // Starting clear keeps the arrow unseen through its StartDelay and lets the fade run from 0 to
    // 1.
    SetColor(Arrow->tint().withAlpha(0));
    start(blink());
}

void ChargeIndicatorArrow::onDisable() {
    if (Arrow) tween(Arrow).stop();
}

Routine ChargeIndicatorArrow::blink() {
    co_await seconds(StartDelay);
    tween(Arrow).fadeTo(1).seconds(ShowTime).loop();
}

void ChargeIndicatorArrow::UpdateRotation() {
    if (!Target) return;
    const Vec3 toTarget = Target->position() - object().position();
    object().setEulerAngles({kFlatOnTheGround, signedAngle(Vec3::forward(), toTarget.flat(), Vec3::up()), 0});
}

void ChargeIndicatorArrows::describe(Type<ChargeIndicatorArrows>& type) {
    DESCRIBE_FIELDS(type, Arrows, PositionOffset, ShowDelay, ShowTime, ChargeStunParticlesBoneMountObject,
                    RotateToTargetSpeed);
    DESCRIBE_STATE(type, IsActive);
}

void ChargeIndicatorArrows::Show(Ref<SceneObject> target) {
    if (IsActive || !target) return;
    int nextSetApart = 1;
    for (int i = 0; i < std::ssize(Arrows); ++i) {
        const Ref<ChargeIndicatorArrow> arrow = Arrows[i];
        if (!arrow) continue;
        const bool isSetApart = i == nextSetApart;
        if (isSetApart) nextSetApart += kGroupSize;

        // The fields are filled before setActive, because onEnable starts the blink that reads
        // them.
        arrow->Target = target;
        // With a step of 0.85 the first four offsets are 0.85, 2.125, 2.55 and 3.4.
        arrow->SetPositionOffset(PositionOffset * (static_cast<float>(i + 1) + (isSetApart ? 0.5f : 0)));
        arrow->StartDelay = ShowDelay * static_cast<float>(i);
        arrow->ShowTime = ShowTime;
        arrow->object().setActive(true);
        // Set only once an arrow is switched on, so a row without arrows stays inactive and a
        // later Show tries again.
        IsActive = true;
    }
}

void ChargeIndicatorArrows::Hide() {
    if (!std::exchange(IsActive, false)) return;
    for (const Ref<ChargeIndicatorArrow>& arrow : Arrows) {
        if (arrow) arrow->object().setActive(false);
    }
}

}  // namespace corvane
