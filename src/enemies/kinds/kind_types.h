#pragma once

namespace corvane {

void registerEnemyKindTypes();

}  // namespace corvane
