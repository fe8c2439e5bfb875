#pragma once

#include "objectives/kinds/objective_defend_target.h"

namespace corvane {

/// Defend the chargers of a battery, which fills the faster the more of them stand, and then pick it up.
class ObjectiveDefendChargers : public ObjectiveDefendTarget {
public:
    static void describe(Type<ObjectiveDefendChargers>& type);

    bool IsFinished() const override { return _itemCollected; }
    /// Of the charge, and then of the picking up.
    float GetProgress() const override;
    void DebugFinish() override;

private:
    void onUpdate() override;
    void finishDefending() override;

    void showChargingEffects() const;
    void pickUpBattery();

    /// One for each charger.
    std::vector<Ref<SceneObject>> chargingEffects;
    float collectTime = 2;
    /// The battery, and the template of the effect in which it goes. Both are optional.
    Ref<SceneObject> pickupObject;
    Ref<SceneObject> warpEffect;
    /// The keys of the prompts outside and inside the circle, once the battery is full.
    std::string pickUpText;
    std::string pickingUpText;

    bool _itemCollected = false;
    float _currentCollectTime = 0;
};

}  // namespace corvane
