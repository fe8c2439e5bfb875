/*
 * Puts timed conditions on a unit, hurts it while they run, and takes their side effects back when
 * they end. A call to applyStatusEffect starts the entry's timer, shows its look and holds or
 * slows the unit at once. From then on onUpdate deals the damage, ends all entries on death and
 * passes those that ran out to finish. Each entry carries what is needed for the undoing:
 * shouldFinish says that it is due, and slowdownInForce holds the factor to take back.
 */
#include "combat/status/status_effect_handler.h"

#include <algorithm>

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/health/kill_statistics.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/third_person_character.h"
#include "combat/movement/movement_handler.h"
#include "enemies/ai_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/animation/clip_player.h"
#include "engine/core/lists.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"

namespace corvane {
namespace {

using enum StatusEffectIds;

// Speeds are divided by these: 4 leaves a quarter of the speed, 2 leaves half.
constexpr float kUsualSlowdown = 4;
constexpr float kFrozenBossSlowdown = 2;
/// Times the extents of the body, for a look that encloses it.
constexpr Vec3 kEnclosingFit{1.2f, 0.6f, 1.2f};

// An id that answers true here also makes finish call release, so both ends of a hold follow from
// this one list.
bool incapacitates(StatusEffectIds id) { return id == STATUS_STUNNED || id == STATUS_STAGGERED || id == STATUS_FROZEN; }
bool enclosesBody(StatusEffectIds id) { return id == STATUS_FROZEN || id == STATUS_SLOWDOWN; }

}  // namespace

void StatusEffectHandler::describe(Type<StatusEffectHandler>& type) { DESCRIBE_FIELDS(type, effects); }

void StatusEffectHandler::onCreate() {
    const Ref<MeshRenderer> body = findInChildren<MeshRenderer>();
    // A body with extents (1, 2, 1) gives (1.2, 1.2, 1.2). Without a mesh the factor is one, and
    // the look keeps its prefab's size times the entry's scale.
    const Vec3 enclosingScale = body ? body->bounds().extents * kEnclosingFit : Vec3::one();
    for (StatusEffect& entry : effects) {
        if (entry.effectPrefab) createVisual(entry, enclosingScale);
    }
}

void StatusEffectHandler::createVisual(StatusEffect& entry, Vec3 enclosingScale) {
    entry.effect = instantiate(entry.effectPrefab, object());
    SceneObject& visual = *entry.effect;
    // The look is made once and stays hidden until an effect starts; finish hides it again for the
    // next use.
    visual.setActive(false);
    visual.setLocalPosition(entry.offset);
    visual.setLocalScale(visual.localScale() * entry.scale);
    if (enclosesBody(entry.id)) {
        visual.setLocalRotation({});
        visual.setLocalScale(visual.localScale() * enclosingScale);
    } else {
        // Turns the look's forward axis to point up from the unit.
        visual.setLocalRotation(Quat::fromTo(Vec3::forward(), Vec3::up()));
    }
}

void StatusEffectHandler::onStart() { findParts(); }

void StatusEffectHandler::findParts() {
    attackHandler = find<AttackHandler>();
    movementHandler = find<MovementHandler>();
    healthHandler = find<HealthHandler>();
    aiHandler = find<AIHandler>();
}

StatusEffect* StatusEffectHandler::getEffect(StatusEffectIds id) { return findBy(effects, &StatusEffect::id, id); }

bool StatusEffectHandler::isEffectActive(StatusEffectIds id) const {
    return std::ranges::any_of(effects, [id](const StatusEffect& entry) { return entry.id == id && entry.isActive(); });
}

bool StatusEffectHandler::hasActiveEffect() const { return std::ranges::any_of(effects, &StatusEffect::isActive); }

bool StatusEffectHandler::isIncapacitated() const {
    return std::ranges::any_of(effects,
                               [](const StatusEffect& entry) { return incapacitates(entry.id) && entry.isActive(); });
}

void StatusEffectHandler::applyStatusEffect(StatusEffectIds id, float duration, float dps, Ref<SceneObject> attacker) {
    _attacker = attacker;
    StatusEffect* entry = getEffect(id);
    if (!entry) return;

    setActiveIfAny(entry->effect, true);
    entry->start(duration, dps);

    const bool isSlowing = entry->slowdownInForce != 0;
    // A boss's first freeze sets slowdownInForce to 2. A second freeze before that ends finds it
    // set, fails this test and reaches the next branch, which holds the boss.
    if (id == STATUS_FROZEN && !isSlowing && find<BossEnemyHandler>()) {
        entry->slowdownFactor = kFrozenBossSlowdown;
        slowDown(*entry, kFrozenBossSlowdown);
    } else if (incapacitates(id)) {
        hold();
    } else if (id == STATUS_SLOWDOWN) {
        // Replacing 1 or less also keeps a factor of 0 out of the division in slowDown.
        if (entry->slowdownFactor <= 1) entry->slowdownFactor = kUsualSlowdown;
        // A slowdown in force is not put in force again, so that its one end undoes it.
        if (!isSlowing) slowDown(*entry, entry->slowdownFactor);
    }
}

void StatusEffectHandler::onUpdate() {
    // A brain may be given to the unit after its start.
    if (!aiHandler) aiHandler = find<AIHandler>();
    for (const StatusEffect& entry : effects) {
        if (entry.isActive()) hurtOverTime(entry);
    }
    // Death clears every entry in the frame of the damage, not the next: a hero who dies of it has this component
    // switched off before its next update, and would burn on after his revive.
    const bool isDead = healthHandler && healthHandler->isDead();
    for (StatusEffect& entry : effects) {
        // Zeroing the timer here makes the next test finish a started entry in the same pass.
        // Entries that were not started, or are already finished, have shouldFinish off and are
        // skipped, so they release nothing.
        if (isDead) entry.end();
        if (entry.shouldFinish && !entry.isActive()) finish(entry);
    }
}

void StatusEffectHandler::hurtOverTime(const StatusEffect& entry) {
    const float dps = entry.getTotalDps();
    // A stun started with a rate of 0 sends no hits at all.
    if (dps <= 0 || !healthHandler) return;
    const std::string_view source = isLevelHero(_attacker) ? equippedWeaponSource() : "";
    // The rate is per second, so each frame deals its share: 10 per second over a frame of 0.02
    // seconds is 0.2.
    healthHandler->getHit({}, dps * Time::delta(), entry.damageType, _attacker, false, source);
}

// Unlike onUpdate, this finishes entries that were not started too. A list with a stun in it
// therefore switches attack, mover and brain on, even when nothing here had held them.
void StatusEffectHandler::reset() {
    for (StatusEffect& entry : effects) {
        entry.end();
        finish(entry);
    }
}

/// Each effect ends on its own: a short stagger gives the unit back its attack, mover and brain even while a longer
/// stun runs on.
void StatusEffectHandler::finish(StatusEffect& entry) {
    entry.shouldFinish = false;
    setActiveIfAny(entry.effect, false);
    // After an end the factor is 0, and this puts the usual one back. An effect that merely ran
    // out keeps a factor above 1.
    if (entry.id == STATUS_SLOWDOWN && entry.slowdownFactor <= 1) entry.slowdownFactor = kUsualSlowdown;
    undoSlowdown(entry);
    if (entry.id == STATUS_FROZEN) entry.slowdownFactor = 0;
    if (incapacitates(entry.id)) release();
}

// Holds are not counted: however many were made, one release switches the parts on again. Parts
// that the unit lacks are skipped.
void StatusEffectHandler::hold() {
    if (attackHandler) {
        attackHandler->setEnabled(false);
        attackHandler->stopRoutines();
    }
    if (movementHandler) movementHandler->setEnabled(false);
    if (aiHandler) {
        aiHandler->stopAnimation();
        aiHandler->setEnabled(false);
    }
}

void StatusEffectHandler::release() {
    if (attackHandler) attackHandler->setEnabled(true);
    if (movementHandler) movementHandler->setEnabled(true);
    if (aiHandler) {
        aiHandler->startAnimation();
        aiHandler->setEnabled(true);
    }
}

// A unit with a ThirdPersonCharacter gets an entry in that motor's list of multipliers; for other
// units the speeds themselves are changed. undoSlowdown must choose the same way, or it would take
// back something that was not done.
void StatusEffectHandler::slowDown(StatusEffect& entry, float factor) {
    entry.slowdownInForce = factor;
    if (const Ref<ThirdPersonCharacter> motor = find<ThirdPersonCharacter>()) {
        motor->effectsMultiplier.push_back(1 / factor);
    } else {
        scaleSpeeds(1 / factor);
    }
}

void StatusEffectHandler::undoSlowdown(StatusEffect& entry) {
    // Reads the factor and clears it in one step, so a second call does nothing. It uses the
    // factor that was put in force, since slowdownFactor may have been changed by an end in the
    // meantime.
    const float factor = std::exchange(entry.slowdownInForce, 0.0f);
    if (factor == 0) return;
    if (const Ref<ThirdPersonCharacter> motor = find<ThirdPersonCharacter>()) {
        std::vector<float>& multipliers = motor->effectsMultiplier;
        // The exact comparison of floats works because the same division of the same stored factor
        // made the entry. If two effects added equal values, removing either one leaves the same
        // list of values.
        const auto own = std::ranges::find(multipliers, 1 / factor);
        if (own != multipliers.end()) multipliers.erase(own);
    } else {
        // Slowdowns are multiplied in, so they can end in either order: a speed of 8 under factors
        // 4 and 2 is 1, then 2 when the freeze ends, then 8 again.
        scaleSpeeds(factor);
    }
}

// Changes movement and animation by the same factor, so that the steps keep matching the ground
// covered.
void StatusEffectHandler::scaleSpeeds(float factor) {
    if (movementHandler) movementHandler->speed *= factor;
    if (const Ref<ClipPlayer> animation = findInChildren<ClipPlayer>()) animation->scaleAllSpeeds(factor);
}

}  // namespace corvane
