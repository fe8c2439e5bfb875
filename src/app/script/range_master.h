#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// Runs the firing range that is kept with the tests, through two commands: "takeGun WEAPON_ID" gives the player that
/// gun and sets the range up afresh, and "aim SHOOTER TARGET" stands in for the brain of a unit that has none.
class RangeMaster : public Component {
public:
    static void describe(Type<RangeMaster>& type);

private:
    void onCreate() override;
    void takeGun(const std::string& weaponId);
    void aim(const std::string& names);

    std::string scene;
};

}  // namespace corvane
