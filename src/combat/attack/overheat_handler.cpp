#include "combat/attack/overheat_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "skills/weapons/weapon_config.h"
#include "state/utils.h"

namespace corvane {
namespace {

/// Just enough to count as warm.
constexpr float kHeatOfFirstShot = 0.01f;
constexpr float kCoolingStepSeconds = 0.1f;
constexpr float kPauseTickSeconds = 1;
// In the gun's own space.
constexpr Vec3 kEffectPosition{0, 0, 3};
constexpr Vec3 kEffectAngles{90, 0, 0};

}  // namespace

void OverheatHandler::describe(Type<OverheatHandler>& type) {
    DESCRIBE_FIELDS(type, OverheatEffectPath, CoolingIndicator, CoolingIndicatorBase, OverheatIndicator);
    DESCRIBE_STATE(type, weaponTemperature, isOverheat, isCooling);
}

void OverheatHandler::Initialization(const WeaponSpecs& row) {
    overheatTime = row.overheatTime;
    fullOverheatPause = row.overheatPause;
    coolingPause = row.pauseBeforeCooling;
    coolingTime = row.coolingTime;
    _playerGun = Utils::findSceneObjectWithTagRecursively(object(), "Weapon");
    setActiveIfAny(CoolingIndicatorBase, true);
    CoolEntirely();
}

void OverheatHandler::SetNewWeaponTemperature() {
    const bool isBurst = overheatLastBulletTime && overheatTime > 0;
    weaponTemperature +=
        isBurst ? (Time::now() - *overheatLastBulletTime) / overheatTime * overheatWeaponTemperature : kHeatOfFirstShot;
    overheatLastBulletTime = Time::now();
    coolingTimeStamp.reset();
    showTemperature();
    if (weaponTemperature >= overheatWeaponTemperature) isOverheat = true;
}

void OverheatHandler::StartWeaponCoolingProcess() {
    setActiveIfAny(CoolingIndicatorBase, true);
    if (weaponTemperature > 0) isCooling = true;
    overheatLastBulletTime.reset();
}

void OverheatHandler::StopWeaponCoolingProcess() {
    isCooling = false;
    coolingTimeStamp.reset();
}

void OverheatHandler::CoolEntirely() {
    isOverheat = false;
    weaponTemperature = 0;
    overheatPause = fullOverheatPause;
    // Otherwise the next shot would add the heat of all the time since the last.
    overheatLastBulletTime.reset();
    WeaponReady();
}

void OverheatHandler::WeaponReady() {
    sentOverheatMessage = false;
    StopWeaponCoolingProcess();
    showTemperature();
    setActiveIfAny(OverheatIndicator, false);
    destroy(std::exchange(overheatEffect, nullptr));
    _isOverheatEffectSpawned = false;
}

void OverheatHandler::onUpdate() {
    if (isCooling) coolDown();
    if (!isOverheat) return;
    showOverheat();
    if (!isCooling) sitOutOverheat();
}

void OverheatHandler::coolDown() {
    const float elapsed = coolingTimeStamp ? Time::now() - *coolingTimeStamp : 0;
    if (coolingTimeStamp && elapsed < kCoolingStepSeconds) return;

    coolingTimeStamp = Time::now();
    weaponTemperature -= coolingTime > 0 ? elapsed / coolingTime * overheatWeaponTemperature : weaponTemperature;
    showTemperature();
    if (weaponTemperature <= 0) CoolEntirely();
}

void OverheatHandler::sitOutOverheat() {
    if (Time::now() - overheatTimeStamp >= kPauseTickSeconds) {
        overheatTimeStamp = Time::now();
        overheatPause -= kPauseTickSeconds;
    } else if (overheatPause < 0) {
        overheatPause = fullOverheatPause;
        StartWeaponCoolingProcess();
    }
}

void OverheatHandler::showTemperature() {
    if (CoolingIndicator) CoolingIndicator->setFillAmount(heatShare());
}

void OverheatHandler::showOverheat() {
    if (!OverheatIndicator) return;
    OverheatIndicator->object().setActive(true);
    if (_isOverheatEffectSpawned || !_playerGun || OverheatEffectPath.empty()) return;

    _isOverheatEffectSpawned = true;
    const Ref<SceneObject> effectTemplate = loadTemplate(OverheatEffectPath);
    if (!effectTemplate)
        return Debug::LogError("There is no overheat effect at '" + OverheatEffectPath + "'", object());
    overheatEffect = instantiate(effectTemplate, _playerGun);
    overheatEffect->setLocalPosition(kEffectPosition);
    overheatEffect->setLocalEulerAngles(kEffectAngles);
}

}  // namespace corvane
