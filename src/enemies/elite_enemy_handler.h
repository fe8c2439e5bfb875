#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Makes its unit an elite for one life.
// TODO(enemies): strengthening the unit, and undoing that when it is switched off.
class EliteEnemyHandler : public Component {};

}  // namespace corvane
