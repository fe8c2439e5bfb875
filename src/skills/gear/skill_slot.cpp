/*
 * Carries a press on a gear slot through to the item's arrival, and keeps count of the uses.
 * `init()` has to supply the specs and the owner first. `activated()` then checks the press, finds
 * a spot, starts the cooldown and launches `deliver()`, which waits, drops or places the item and
 * activates it. Meanwhile `onUpdate()` draws the cooldown and returns the uses that have
 * recovered. The slots share one lock, which a blocking item takes at the press so that no other
 * gear can be started.
 */
#include "skills/gear/skill_slot.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/pooled_effects.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/activatable.h"
#include "skills/gear/item_beacon.h"
#include "skills/gear/skill_config.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kOrbitHeight = 100;
constexpr float kFallSeconds = 0.5f;
constexpr float kProbeRadius = 0.5f;
constexpr float kProbeHeight = 3;
constexpr float kProbeLength = 5;

struct GearLock {
    bool isHeld = false;
};

// The class that the owner's class skill is limited to goes before the equipped class, and
// whatever is neither light nor heavy counts as standard.
const Skill& cooldownPassiveOf(const PlayerSkillsData& owner) {
    const AssetRef<Skill> classSkill = owner.GetPlayerClassSkill();
    switch (classSkill ? classSkill->LimitedToClass : owner.corvaneClassEquipped) {
        case EPlayerClassType::PLAYER_CLASS_LIGHT: return *skillCatalogue().PassiveDecreaseItemsCooldownLight;
        case EPlayerClassType::PLAYER_CLASS_HEAVY: return *skillCatalogue().PassiveDecreaseItemsCooldownHeavy;
        default: return *skillCatalogue().PassiveDecreaseItemsCooldownStandard;
    }
}

/// In per cent. An owner without its class's passive still gets that of the lowest level.
float cooldownCutOf(const PlayerSkillsData& owner) {
    const Skill& passive = cooldownPassiveOf(owner);
    if (owner.HaveSkill(passive.Id)) return owner.getSkillValue(passive.Id, 0);
    return passive.GetSkillValue(skillCatalogue().DecreaseItemsCooldownUpgrade, 0);
}

// The probe is a sphere that starts 3 above the point and sweeps 5 down, so it ends 2 below it.
// One hit on something other than terrain rules the point out, while a probe that hits nothing
// passes.
bool isOpenGround(Vec3 point) {
    const LayerMask solids = ~LayerMask::named({"ONLY ENEMY COLLIDER", "ColliderPlayerOnly"});
    const Ray probe{point + Vec3::up() * kProbeHeight, Vec3::down()};
    const int terrain = Layers::indexOf("TerrainPlane");
    return std::ranges::all_of(Physics::sphereCastAll(probe, kProbeRadius, kProbeLength, solids),
                               [&](const CastHit& hit) { return hit.object().layer() == terrain; });
}

void placeBeacon(Vec3 point, float duration) {
    const Ref<SceneObject> beacon = placeFromPool(PoolIds::POOLED_ITEM_BEACON, point);
    if (beacon) beacon->find<ItemBeacon>()->init(duration);
}

}  // namespace

void SkillSlot::describe(Type<SkillSlot>& type) {
    DESCRIBE_FIELDS(type, skillIndex, cooldownBase, cooldownImage, cooldownText, iconImage, instanceCountBase,
                    instanceCountFill, instanceCountText, _durationBetweenUsages);
    DESCRIBE_STATE(type, id, _cooldownTime, _currentInstanceCount);
    DESCRIBE_METHODS(type, activated);
}

bool& SkillSlot::isAnyItemActive() { return runState<GearLock>().isHeld; }

void SkillSlot::onCreate() {
    _button = find<Button>();
    // Every new slot starts the shared lock afresh, a bot's that joins later too.
    isAnyItemActive() = false;
}

void SkillSlot::onDisable() {
    // A delivery ends with its slot, as when a bot dies or the HUD is hidden, and must leave nothing behind.
    stopRoutines();
    // The lock is freed only if this slot's own delivery holds it, so that another slot's blocking
    // item keeps its hold.
    if (std::exchange(_isDeliveringBlocker, false)) isAnyItemActive() = false;
    for (const Ref<Activatable>& item : std::exchange(_fallingItems, {})) {
        if (!item) continue;
        // The fall is stopped before the item is switched off, so that it no longer moves an
        // object that may be reused.
        tween(&item->object()).stop();
        item->object().setActive(false);
    }
}

void SkillSlot::init(SkillSpecs* specs, Ref<SceneObject> skillOwner) {
    // An empty slot just refreshes its count. Having no owner, it refuses each press in
    // `isRefused()`.
    if (!specs) return updateInstanceCount(0);

    const Ref<PlayerSkillsData> skillsData = skillOwner->find<PlayerSkillsData>();
    _skillOwner = skillOwner;
    playerHealthHandler = skillOwner->find<HealthHandler>();
    isGhost = skillsData->isBot();

    id = specs->id;
    _useSoundId = specs->useSound;
    // The passive's cut is in per cent: a cooldown of 20 with a cut of 15 becomes 20 * 0.85 = 17.
    _cooldownTime = specs->getCooldown() * (1 - cooldownCutOf(*skillsData) / 100);
    _skillDuration = specs->getDuration();
    _skillDelay = specs->activationTime;
    _maxInstanceCount = specs->getMaxInstanceCount();
    setActiveIfAny(instanceCountBase, _maxInstanceCount != 1);
    if (iconImage) iconImage->sprite = specs->skill->Icon;
    // Comes after the maximum is set, because the count's text is worked out from it.
    resetCooldown();
}

void SkillSlot::resetCooldown() {
    _instances.clear();
    _timestamp = kLongAgo;
    updateInstanceCount(-_currentInstanceCount);
}

void SkillSlot::updateInstanceCount(int amount) {
    // The count is of uses spent, while the text shows those left: with a maximum of 3 and one
    // spent it reads 2. The floor of 0 keeps a surplus return from showing more uses than the
    // maximum.
    _currentInstanceCount = std::max(0, _currentInstanceCount + amount);
    if (instanceCountText) instanceCountText->setText(toText(_maxInstanceCount - _currentInstanceCount));
}

void SkillSlot::activated() {
    if (isRefused()) return;
    const Ref<Activatable> item = takeItem();
    // This item only tells where it can go and whether it blocks; `deliver()` asks the pool again
    // after the delay. Without an item or a fitting point the press ends here, before the lock,
    // the cooldown or a use is touched.
    const std::optional<Vec3> point = item ? findPointFor(*item) : std::nullopt;
    if (!point) return;

    _isDeliveringBlocker = item->isBlockingOtherActivations();
    // Writing false here takes nobody's lock away, since `isRefused()` has already turned down a
    // press while it is held.
    isAnyItemActive() = _isDeliveringBlocker;
    startCooldown();
    playSoundAt(_useSoundId, _skillOwner);
    if (item->dropFromOrbit) placeBeacon(*point, _skillDelay);
    start(deliver(*point, item->dropFromOrbit));
    if (skillIndex >= 0) GameData::Instance()->recordItemUsed(skillIndex);
    playForHero(SoundIds::SOUND_VOICE_DEPLOYING);
}

bool SkillSlot::isRefused() const {
    if (!_skillOwner || !object().isActive() || isAnyItemActive()) return true;
    // The cooldown display doubles as the gate: `showCooldown()` switches `cooldownBase` on while
    // the slot has to wait, and a press is refused as long as it is on.
    return cooldownBase && (cooldownBase->isActiveSelf() || playerHealthHandler->isDead() || !_skillOwner->isActive());
}

Ref<Activatable> SkillSlot::takeItem() const {
    const Ref<SceneObject> pooled = SkillConfig::getFromPool(id, false);
    if (!pooled) return {};
    // A pool that has just grown hands its object out switched on.
    pooled->setActive(false);
    const Ref<Activatable> item = pooled->find<Activatable>();
    // Set each time, as a pooled object may have served another owner before.
    item->setOwner(_skillOwner);
    return item;
}

std::optional<Vec3> SkillSlot::findPointFor(Activatable& item) {
    // The order of the candidates matters: a dropped item takes the first one on open ground, and
    // any other item takes the very first without a probe.
    for (const Vec3 candidate : item.getSpawnPosition()) {
        if (!item.dropFromOrbit || isOpenGround(candidate)) return candidate;
    }
    return std::nullopt;
}

void SkillSlot::startCooldown() {
    _timestamp = Time::now();
    updateInstanceCount(1);
    if (_skillDuration > 0) _instances.push_back({_timestamp, _timestamp});
    // At once, so that a key and a finger in the same frame make one press.
    showCooldown();
}

void SkillSlot::playForHero(SoundIds sound) const {
    if (!isGhost) playSound(sound);
}

Routine SkillSlot::deliver(Vec3 point, bool fromOrbit) {
    co_await seconds(_skillDelay);
    const Ref<Activatable> item = takeItem();
    if (!item) co_return;

    if (fromOrbit) {
        startFall(*item, point);
        // This wait has to match the length of the tween in `startFall()`, or the item would
        // arrive early or hang at the end of its fall.
        co_await seconds(kFallSeconds);
        // From here on `onDisable()` leaves the item alone, as it is no longer part of a delivery.
        std::erase(_fallingItems, item);
    }
    _isDeliveringBlocker = false;
    // The item is tested again because it may have gone during the fall.
    if (item) arrive(*item, point);
}

void SkillSlot::startFall(Activatable& item, Vec3 point) {
    _fallingItems.emplace_back(&item);
    item.object().setPosition(point + Vec3::up() * kOrbitHeight);
    // The item is visible and running while it falls, but it is activated only on landing.
    item.object().setActive(true);
    // Its last landing switched the streak off.
    if (const Ref<LineRenderer> streak = item.find<LineRenderer>()) streak->setEnabled(true);
    tween(&item.object()).moveTo(point).seconds(kFallSeconds);
    playForHero(SoundIds::SOUND_CORVANE_WARP_PART1);
}

void SkillSlot::arrive(Activatable& item, Vec3 point) const {
    if (item.resetOnDropComplete) {
        // A dropped item has been switched on since its fall began, so this also clears what its
        // parts did on the way down. It has to come before `activate()`, which starts the real
        // use.
        for (const auto& part : item.findAllInChildren<IResetable>(Search::InactiveToo)) part->reset();
    }
    item.object().setPosition(point);
    item.object().setActive(true);
    // The end is a point in time: at second 50 with a duration of 8 it is 58. Gear without a
    // duration gets -1.
    item.activate(_skillDuration > 0 ? Time::now() + _skillDuration : -1);

    const Ref<LineRenderer> streak = item.dropFromOrbit ? item.find<LineRenderer>() : nullptr;
    if (!streak) return;
    streak->setEnabled(false);
    playForHero(SoundIds::SOUND_CORVANE_WARP_PART2);
}

void SkillSlot::onUpdate() {
    showCooldown();
    // Uses are returned before the fill and the button are set, so that both show a recovered use
    // in the same frame.
    recoverUses();
    if (instanceCountFill) instanceCountFill->setFillAmount(recoveredShare());
    if (_button) _button->setInteractable(_buttonInteractable && !areAllUsesOut());
}

void SkillSlot::showCooldown() {
    const float now = Time::now();
    // With no use recovering the ring is full and the seconds keep their last value.
    float fill = 1;
    std::optional<int> secondsLeft;
    const auto waitFor = [&](float since, float length) {
        fill = (now - since) / length;
        secondsLeft = toInt(length - (now - since));
    };
    // A single-use slot waits out its cooldown. With several uses, the wait is for the oldest to
    // return once all are out, and otherwise just for the short gap after the latest press. For a
    // cooldown of 10 pressed 4 seconds ago, the fill is 0.4 and 6 seconds are left.
    if (_maxInstanceCount == 1) {
        waitFor(_timestamp, _cooldownTime);
    } else if (areAllUsesOut() && !_instances.empty()) {
        // Gear without any use (none allowed) waits for nothing.
        waitFor(_instances.front().timestamp, _cooldownTime);
    } else if (!_instances.empty()) {
        waitFor(_instances.back().timestamp, _durationBetweenUsages);
    }
    // The text is rewritten only when the number changes, not in each frame.
    if (secondsLeft && *secondsLeft != _previousTimeDisplayed) {
        if (cooldownText) cooldownText->setText(toText(*secondsLeft));
        _previousTimeDisplayed = *secondsLeft;
    }
    fill = std::min(fill, 1.0f);
    if (cooldownImage) cooldownImage->setFillAmount(fill);
    setActiveIfAny(cooldownBase, fill < 1);
}

void SkillSlot::recoverUses() {
    // Uses are added at the back, so the front is the oldest. The loop lets several return at once
    // after a long frame.
    while (!_instances.empty() && Time::now() - _instances.front().timestamp > _cooldownTime) {
        _instances.erase(_instances.begin());
        updateInstanceCount(-1);
        // The next use starts its fill from now. With a cooldown of 10 and presses at seconds 0
        // and 4, the first returns at about 10 and the second is due at 14, so at 12 the fill
        // stands at half instead of 0.8.
        if (!_instances.empty()) _instances.front().tempStamp = Time::now();
    }
}

float SkillSlot::recoveredShare() const {
    if (_instances.empty()) return 1;
    const SkillInstance& oldest = _instances.front();
    return inverseLerp(oldest.tempStamp, oldest.timestamp + _cooldownTime, Time::now());
}

}  // namespace corvane
