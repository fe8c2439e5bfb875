#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Image;
struct WeaponSpecs;

/// The heat of a weapon that needs no ammunition. Steady fire overheats it; it then pauses, and cools all the way down
/// before it fires again. Short of that, its shooter says when it may cool.
class OverheatHandler : public Component {
public:
    static void describe(Type<OverheatHandler>& type);

    /// For a newly equipped weapon, which starts cold.
    void Initialization(const WeaponSpecs& row);
    /// Adds the heat of one projectile, which is in proportion to the time since the last, and may overheat the weapon.
    void SetNewWeaponTemperature();
    void StartWeaponCoolingProcess();
    void StopWeaponCoolingProcess();
    /// Cold and ready at once.
    void CoolEntirely();

    bool IsOverheat() const { return isOverheat; }
    void setOverheat(bool overheated) { isOverheat = overheated; }
    bool IsCooling() const { return isCooling; }
    /// For the shooter to note that it has told the player of this overheat.
    bool& SentOverheatMessage() { return sentOverheatMessage; }
    float WeaponTemperature() const { return weaponTemperature; }
    static constexpr float OverheatWeaponTemperature() { return overheatWeaponTemperature; }
    /// 0 when cold and 1 at the overheat temperature, which the last shot may pass.
    float heatShare() const { return weaponTemperature / overheatWeaponTemperature; }
    /// Seconds without a shot after which the shooter should start the cooling.
    float CoolingPause() const { return coolingPause; }

    Ref<Image> CoolingIndicator;
    Ref<SceneObject> CoolingIndicatorBase;
    /// Shown while overheated. Without it the gun shows no effect either.
    Ref<Image> OverheatIndicator;

private:
    static constexpr float overheatWeaponTemperature = 100;

    void onUpdate() override;

    void coolDown();
    void sitOutOverheat();
    void WeaponReady();
    void showTemperature();
    void showOverheat();

    std::string OverheatEffectPath;
    Ref<SceneObject> overheatEffect;
    Ref<SceneObject> _playerGun;

    // From the weapon's row, in seconds.
    float overheatTime = 10;
    float coolingTime = 0;
    float coolingPause = 0;
    float fullOverheatPause = 0;

    float weaponTemperature = 0;
    bool isOverheat = false;
    bool isCooling = false;
    bool sentOverheatMessage = false;
    bool _isOverheatEffectSpawned = false;
    /// Counts down in whole seconds.
    float overheatPause = 0;
    float overheatTimeStamp = 0;
    std::optional<float> coolingTimeStamp;
    std::optional<float> overheatLastBulletTime;
};

}  // namespace corvane
