/*
 * Keeps a weapon's temperature and moves it through firing, overheating, pause and cooling. Shots
 * heat it through `SetNewWeaponTemperature`, which sets `isOverheat` at the limit. `onUpdate` then
 * counts the pause down, starts the cooling and lowers the temperature in steps until `coolDown`
 * reaches 0 and clears the overheat. The two optional time stamps are empty when there is no
 * earlier shot or cooling step to measure from.
 */
#include "combat/attack/overheat_handler.h"

#include <algorithm>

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
    isOverheat = false;
    sentOverheatMessage = false;
    _isOverheatEffectSpawned = false;
    isCooling = false;
    setActiveIfAny(CoolingIndicatorBase, true);
    weaponTemperature = 0;
    overheatTime = row.overheatTime;
    // `overheatPause` is the running countdown, and `fullOverheatPause` is the value it is
    // restored from.
    fullOverheatPause = overheatPause = row.overheatPause;
    coolingPause = row.pauseBeforeCooling;
    coolingTime = row.coolingTime;
    _playerGun = Utils::findSceneObjectWithTagRecursively(object(), "Weapon");
    // A weapon changed during an overheat would keep the last one's warning and effect, and get a second effect at its
    // own next overheat.
    showTemperature();
    setActiveIfAny(OverheatIndicator, false);
    destroy(std::exchange(overheatEffect, nullptr));
}

void OverheatHandler::SetNewWeaponTemperature() {
    const bool isBurst = overheatLastBulletTime && overheatTime > 0;
    // With an `overheatTime` of 10, a shot 0.5 seconds after the last adds 0.5 / 10 * 100 = 5.
    // Steady fire thus overheats in about 10 seconds at any rate of fire. The first shot of a
    // burst has no interval to measure and adds only a trace.
    weaponTemperature +=
        isBurst ? (Time::now() - *overheatLastBulletTime) / overheatTime * overheatWeaponTemperature : kHeatOfFirstShot;
    overheatLastBulletTime = Time::now();
    // Forgets the last cooling step, so that the time spent firing is not later counted as
    // cooling.
    coolingTimeStamp.reset();
    showTemperature();
    if (weaponTemperature >= overheatWeaponTemperature) isOverheat = true;
}

void OverheatHandler::StartWeaponCoolingProcess() {
    setActiveIfAny(CoolingIndicatorBase, true);
    if (weaponTemperature > 0) isCooling = true;
    // Makes the next shot the first of a new burst; otherwise the whole break would be added as
    // heat.
    overheatLastBulletTime.reset();
}

void OverheatHandler::StopWeaponCoolingProcess() {
    isCooling = false;
    coolingTimeStamp.reset();
}

void OverheatHandler::CoolEntirely() {
    isOverheat = false;
    weaponTemperature = 0;
    WeaponReady();
}

void OverheatHandler::WeaponReady() {
    sentOverheatMessage = false;
    isCooling = false;
    destroy(std::exchange(overheatEffect, nullptr));
    if (CoolingIndicator) CoolingIndicator->setFillAmount(0);
}

void OverheatHandler::onUpdate() {
    // Without a stamp a step is due at once; that first step has no elapsed time and mainly sets
    // the stamp.
    const bool isStepDue = !coolingTimeStamp || Time::now() - *coolingTimeStamp >= kCoolingStepSeconds;
    if (isCooling && isStepDue) coolDown();
    if (!isOverheat) return;
    // A pause of 2 ticks down to 1, 0 and -1, and ends below 0. The first tick comes at once if
    // the previous one is at least a second old, so the wait is about 2 seconds.
    if (!isCooling && Time::now() - overheatTimeStamp >= kPauseTickSeconds) {
        overheatTimeStamp = Time::now();
        overheatPause -= kPauseTickSeconds;
    } else {
        sitOutOverheat();
    }
}

void OverheatHandler::coolDown() {
    const float elapsed = coolingTimeStamp ? Time::now() - *coolingTimeStamp : 0;
    coolingTimeStamp = Time::now();
    // With a `coolingTime` of 4, a step of 0.1 seconds removes 2.5 degrees, so 100 degrees take 4
    // seconds. A time of 0 removes all the heat in one step.
    weaponTemperature -= coolingTime > 0 ? elapsed / coolingTime * overheatWeaponTemperature : weaponTemperature;
    showTemperature();
    if (weaponTemperature > 0) return;

    isOverheat = false;
    setActiveIfAny(OverheatIndicator, false);
    weaponTemperature = 0;
    _isOverheatEffectSpawned = false;
    WeaponReady();
}

/// Runs in every frame of an overheat but those of the pause's ticks, so the warning stays up until the gun is cold.
void OverheatHandler::sitOutOverheat() {
    showOverheat();
    isOverheat = true;
    if (isCooling || overheatPause >= 0) return;

    setActiveIfAny(OverheatIndicator, false);
    // Restored here, ready for the next overheat.
    overheatPause = fullOverheatPause;
    StartWeaponCoolingProcess();
}

void OverheatHandler::showTemperature() {
    if (CoolingIndicator) CoolingIndicator->setFillAmount(std::clamp(heatShare(), 0.0f, 1.0f));
}

void OverheatHandler::showOverheat() {
    if (!OverheatIndicator) return;
    OverheatIndicator->object().setActive(true);
    if (_isOverheatEffectSpawned || !_playerGun || OverheatEffectPath.empty()) return;

    // Set before the template is loaded, so a missing one logs a single error per overheat and not
    // one in every frame.
    _isOverheatEffectSpawned = true;
    const Ref<SceneObject> effectTemplate = loadTemplate(OverheatEffectPath);
    if (!effectTemplate)
        return Debug::LogError("There is no overheat effect at '" + OverheatEffectPath + "'", object());
    overheatEffect = instantiate(effectTemplate, _playerGun);
    overheatEffect->setLocalPosition(kEffectPosition);
    overheatEffect->setLocalEulerAngles(kEffectAngles);
}

}  // namespace corvane
