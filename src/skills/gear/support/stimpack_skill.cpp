#include "skills/gear/support/stimpack_skill.h"

#include "combat/controls/tap_to_move.h"
#include "combat/health/health_handler.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"

namespace corvane {
namespace {

constexpr std::string_view kGodModeSource = "StimpackSkill";
/// Lets the last particles die away before the item is switched off.
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void StimpackSkill::describe(Type<StimpackSkill>& type) {
    type.base<Activatable>();
    DESCRIBE_FIELDS(type, stimpackFx);
}

float StimpackSkill::getDurationTime() const {
    return _skillsData->getSkillValue(skillCatalogue().Stimpack->Id, skillCatalogue().DurationIncreaseUpgrade);
}

float StimpackSkill::getSpeedModifier() const {
    return 1 + _skillsData->getSkillValue(skillCatalogue().Stimpack->Id, skillCatalogue().SpeedIncreaseUpgrade) / 100;
}

void StimpackSkill::activate(float /*end*/) {
    SceneObject& owner = ownerOrHero();
    object().setParent(&owner, Keep::LocalPose);
    object().setLocalPosition(Vec3::zero());

    _healthHandler = owner.find<HealthHandler>();
    _movementHandler = owner.find<TapToMove>();
    _speedModifier = getSpeedModifier();
    _movementHandler->setMovementSpeedModifier(_movementHandler->getMovementSpeedModifier() * _speedModifier);
    stimpackFx->emission = true;
    Activatable::activate(Time::now() + getDurationTime());
}

void StimpackSkill::onUpdate() {
    Activatable::onUpdate();
    // One that was switched off along with its owner has ended, and only has to get back to its pool.
    if (!isActivated()) return deactivate();

    if (_endTime - Time::now() <= kFadeSeconds) stimpackFx->emission = false;
    // Every frame, since the end of another stimpack removes the source that they share.
    _healthHandler->SetGodMode(true, kGodModeSource);
}

void StimpackSkill::onDisable() {
    Activatable::onDisable();
    if (const auto health = std::exchange(_healthHandler, {})) health->SetGodMode(false, kGodModeSource);
    if (const auto mover = std::exchange(_movementHandler, {})) {
        mover->setMovementSpeedModifier(mover->getMovementSpeedModifier() / _speedModifier);
    }
}

}  // namespace corvane
