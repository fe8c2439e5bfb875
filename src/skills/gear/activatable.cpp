/*
 * Runs the life of a gear item: activation stamps the start and end times, plays the sound and
 * takes an effect from the pool, then the per-frame update moves that effect along, ends the item
 * when its time has passed and redraws the bar. Subclasses supply the actual ending through
 * deactivate. Switching the object off resets the state, whichever way the item ended.
 */
#include "skills/gear/activatable.h"

#include "combat/pooled_effects.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/skill_slot.h"

namespace corvane {

void Activatable::describe(Type<Activatable>& type) {
    DESCRIBE_FIELDS(type, durationFillBase, durationFill, activationEffect, activatedSound, dropFromOrbit,
                    resetOnDropComplete);
    DESCRIBE_STATE(type, _isActivated);
}

void Activatable::onCreate() { ensurePool(activationEffect); }

void Activatable::setOwner(Ref<SceneObject> owner) {
    _owner = owner;
    _skillsData = owner ? owner->find<PlayerSkillsData>() : nullptr;
}

SceneObject& Activatable::ownerOrHero() {
    if (!_owner) setOwner(LevelController::Instance()->player);
    return *_owner;
}

void Activatable::activate(float end) {
    _isActivated = true;
    _startTime = Time::now();
    _endTime = end;
    playSoundAt(activatedSound, &object());
    _effect = placeFromPool(activationEffect, object().position());
}

void Activatable::onUpdate() {
    // Once it has played out it is back in its pool, and may be someone else's next.
    if (_effect && !_effect->isActiveSelf()) _effect = {};
    if (_effect) _effect->setPosition(object().position());

    if (_isActivated && _endTime > 0 && Time::now() > _endTime) {
        // Cleared before the call, so that an item switched off inside deactivate is not taken by
        // onDisable for one cut short.
        _isActivated = false;
        deactivate();
    }
    showDuration();
}

void Activatable::onDisable() {
    if (_isActivated && isBlockingOtherActivations()) SkillSlot::isAnyItemActive() = false;
    _isActivated = false;
    _endTime = 0;
}

void Activatable::showDuration() {
    // Full at the start, empty at the end: from 10 to 14, a time of 13 gives 0.25. An item without
    // an end stays full.
    if (durationFill) durationFill->setFillAmount(_endTime > 0 ? inverseLerp(_endTime, _startTime, Time::now()) : 1);
    setActiveIfAny(durationFillBase, _isActivated);
}

}  // namespace corvane
