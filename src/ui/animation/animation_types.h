#pragma once

namespace corvane {

void registerUiAnimationTypes();

}  // namespace corvane
