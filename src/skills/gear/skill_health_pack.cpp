/*
 * Heals its owner gradually while attached to it. `activate()` fixes the total and the time from
 * the owner's skill levels, and each update pays out what has fallen due since the last one. An
 * extra second after the healing time leaves room for the final payment and the fading effect.
 */
#include "skills/gear/skill_health_pack.h"

#include "combat/health/health_handler.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr Vec3 kPlaceOnOwner{0, 1.25f, 0};
constexpr float kLingerSeconds = 1;

void replayFor(const SceneObject& effect, float duration) {
    const Ref<ParticleSystem> particles = effect.find<ParticleSystem>();
    if (!particles) return;
    // The effect is stopped before the durations change and played again afterwards, so that it
    // runs from its start with the new length.
    particles->stop();
    for (const Ref<ParticleSystem>& emitter : effect.findAllInChildren<ParticleSystem>()) emitter->duration = duration;
    particles->play();
}

}  // namespace

void SkillHealthPack::describe(Type<SkillHealthPack>& type) { type.base<Activatable>(); }

float SkillHealthPack::getHealthIncreasePercentage() const {
    // The skill gives per cent: a value of 40 becomes 0.4, which on a maximum health of 200 heals
    // 80.
    return _skillsData->getSkillValue(skillCatalogue().HealthPack->Id, skillCatalogue().HealIncreaseUpgrade) / 100;
}

float SkillHealthPack::getActualHealingTime() const {
    return _skillsData->getSkillValue(skillCatalogue().HealthPack->Id, skillCatalogue().FasterHealingUpgrade);
}

void SkillHealthPack::activate(float /*end*/) {
    SceneObject& owner = ownerOrHero();
    object().setParent(&owner, Keep::LocalPose);
    object().setLocalPosition(kPlaceOnOwner);

    _healthHandler = owner.find<HealthHandler>();
    _actualHealAmount = getHealthIncreasePercentage() * static_cast<float>(_healthHandler->getMaxHealth());
    _actualHealingTime = getActualHealingTime();
    _howMuchAlreadyHealed = 0;
    Activatable::activate(Time::now() + _actualHealingTime + kLingerSeconds);
    if (_effect) replayFor(*_effect, _actualHealingTime);
}

void SkillHealthPack::onUpdate() {
    Activatable::onUpdate();
    // A pack that was switched off along with its dying owner comes back with the revive.
    if (!isActivated()) return deactivate();

    // A healing time of 0 would divide by zero, so the whole amount falls due at once.
    const float share = _actualHealingTime > 0 ? clamp01((Time::now() - _startTime) / _actualHealingTime) : 1;
    // Paying the difference to a running total keeps the sum independent of the frame rate. With
    // 80 to heal over 4 seconds, 20 are due after one second; if 15 were paid already, this pays
    // 5.
    const float due = _actualHealAmount * share - _howMuchAlreadyHealed;
    if (due <= 0) return;
    _howMuchAlreadyHealed = _actualHealAmount * share;
    _healthHandler->heal(due);
}

}  // namespace corvane
