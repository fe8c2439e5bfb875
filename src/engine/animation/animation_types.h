#pragma once

namespace corvane {

void registerAnimationTypes();

}  // namespace corvane
