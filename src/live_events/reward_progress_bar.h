#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The bar of an event's rewards. The game pays no event rewards yet, so a mission only hides it as it starts.
class RewardProgressBar : public Component {};

}  // namespace corvane
