#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// A counter of gems or revives that slides into the mission's HUD.
class CurrencyGameplayHandler : public Component {};

}  // namespace corvane
