#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Makes its unit a boss.
// TODO(enemies): scaling the unit up, its behaviour and its health bar.
class BossEnemyHandler : public Component {};

}  // namespace corvane
