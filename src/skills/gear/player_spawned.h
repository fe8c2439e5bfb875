#pragma once

#include "skills/gear/activatable.h"

namespace corvane {

/// A gear item that is placed near its owner: a turret, a mine, a grenade.
// TODO(skills): placing and aiming it.
class PlayerSpawned : public Activatable {};

}  // namespace corvane
