#pragma once

namespace corvane {

void registerEnemyTypes();

}  // namespace corvane
