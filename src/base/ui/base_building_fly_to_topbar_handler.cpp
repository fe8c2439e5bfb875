/*
 * Animates a badge as a chain of tweens, each stage started by the completion of the one before,
 * and raises an event with the stored amount when it lands. The amount must be set before the
 * landing, and the badge starts from wherever its object stands. The second component writes the
 * crystal balance into a text and lends the icon a shining material for a moment when the amount
 * is updated.
 */
#include "base/ui/base_building_fly_to_topbar_handler.h"

#include "base/ui/base_currency_effects_handler.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/game_data.h"

namespace corvane {

namespace {

constexpr float kLabelFadeIn = 0.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrownScale = 4;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettledScale = 3;
// Starts together with the settling and lasts longer than its 0.5 seconds, so the label vanishes
// about 0.14 seconds into the flight. A whole run takes 0.5 + 0.5 + 0.01 + 0.55 = 1.56 seconds.
constexpr float kLabelFadeOut = 0.65f;
constexpr float kFlightDelay = 0.01f;
constexpr float kFlightSeconds = 0.55f;
constexpr float kLandedScale = 0.5f;

}  // namespace

void BaseBuildingFlyToTopbarHandler::describe(Type<BaseBuildingFlyToTopbarHandler>& type) {
    DESCRIBE_FIELDS(type, CurrencyFlyTarget, ResourceAmountText, TransportAmount);
    DESCRIBE_METHODS(type, Animate);
}

void BaseBuildingFlyToTopbarHandler::SetResourceAmount(int Amount) {
    TransportAmount = Amount;
    ResourceAmountText->setText("+" + toText(Amount));
}

void BaseBuildingFlyToTopbarHandler::Animate() {
    // The flight stage uses the target without testing it, so the chain must not start without
    // one.
    if (!CurrencyFlyTarget) return;
    // A claim during a flight starts it again where it was made: the old flight neither goes on nor lands.
    tween(this).stop();
    object().setActive(true);
    object().setLocalScale({});
    tween(ResourceAmountText).fadeTo(1).seconds(kLabelFadeIn);
    tween(this)
        .scaleTo(kGrownScale)
        .seconds(kGrowSeconds)
        .ease(Ease::OutSine)
        .then({this, &BaseBuildingFlyToTopbarHandler::OnStage1Complete});
}

void BaseBuildingFlyToTopbarHandler::OnStage1Complete() {
    tween(this)
        .scaleTo(kSettledScale)
        .seconds(kSettleSeconds)
        .ease(Ease::InSine)
        .then({this, &BaseBuildingFlyToTopbarHandler::OnStage2Complete});
    tween(ResourceAmountText).fadeTo(0).seconds(kLabelFadeOut);
}

void BaseBuildingFlyToTopbarHandler::OnStage2Complete() {
    // The target's position is read as the flight starts, not when the badge popped up. Only this
    // tween carries the completion, so the landing is reported once.
    tween(this)
        .moveTo(CurrencyFlyTarget->position())
        .seconds(kFlightSeconds)
        .delay(kFlightDelay)
        .ease(Ease::InSine)
        .then({this, &BaseBuildingFlyToTopbarHandler::OnTransportComplete});
    // Shares the delay and duration of the move, so the badge reaches half size just as it
    // arrives.
    tween(this).scaleTo(kLandedScale).seconds(kFlightSeconds).delay(kFlightDelay).ease(Ease::Linear);
}

void BaseBuildingFlyToTopbarHandler::OnTransportComplete() {
    // Raised before the badge is moved away, so listeners still find it at the place where it
    // landed.
    OnTrasportCompleteAction(TransportAmount);
    object().setPosition(kOutOfSight);
}

void BaseBuildingMenuCrystalsAmountHandler::describe(Type<BaseBuildingMenuCrystalsAmountHandler>& type) {
    DESCRIBE_FIELDS(type, CrystalsAmount, IconObject, ShineMaterial);
}

void BaseBuildingMenuCrystalsAmountHandler::onCreate() { BaseCurrencyEffects = find<BaseCurrencyEffectsHandler>(); }
void BaseBuildingMenuCrystalsAmountHandler::onEnable() { showBalance(); }
void BaseBuildingMenuCrystalsAmountHandler::onStart() { showBalance(); }

void BaseBuildingMenuCrystalsAmountHandler::showBalance() {
    // Without game data the text stays as it was.
    if (const Ref<GameData> hub = GameData::Instance()) CrystalsAmount->setText(toText(hub->getCrystals()));
}

void BaseBuildingMenuCrystalsAmountHandler::SetAmount(int NewAmount, bool NoParticles) {
    // NoParticles silences only this effect: with a shine material set, the shine below still
    // plays its own particles.
    if (!NoParticles && BaseCurrencyEffects) BaseCurrencyEffects->CurrencyAmountIncreased();
    if (ShineMaterial) ActivateShine();
    CrystalsAmount->setText(toText(NewAmount));
}

void BaseBuildingMenuCrystalsAmountHandler::ActivateShine() {
    if (BaseCurrencyEffects) BaseCurrencyEffects->CurrencySpecialParticles();
    IconObject->find<Image>()->material = ShineMaterial;
    callAfter(kShineSeconds, &BaseBuildingMenuCrystalsAmountHandler::DeactivateShine);
}

// Clears the material instead of restoring a remembered one, so the icon is expected to have none
// of its own.
void BaseBuildingMenuCrystalsAmountHandler::DeactivateShine() { IconObject->find<Image>()->material = {}; }

}  // namespace corvane
