#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The HUD's counter of the crystals found in this mission.
class CrystalsGameplayHandler : public Component {
public:
    /// Pays them out, once the mission is won.
    void AddCrystalsIfCollected();
};

}  // namespace corvane
