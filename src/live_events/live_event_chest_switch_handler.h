#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The chests of the horde's rewards among the menu's showcases. The game shows none yet.
class LiveEventChestSwitchHandler : public Component {};

}  // namespace corvane
