#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// Runs the firing range that is kept with the tests, through commands: "takeGun WEAPON_ID" and "takeGear
/// SKILL_ID" give the player that gun, or that gear in the first slot, and set the range up afresh. "aim SHOOTER
/// TARGET" stands in for the brain of a unit that has none.
class RangeMaster : public Component {
public:
    static void describe(Type<RangeMaster>& type);

private:
    void onCreate() override;
    void takeGun(const std::string& weaponId);
    void takeGear(const std::string& gearId);
    void setUpRange();
    /// "wound AMOUNT" hurts the hero, so that there is something to heal.
    void wound(const std::string& amount);
    void aim(const std::string& names);

    std::string scene;
};

}  // namespace corvane
