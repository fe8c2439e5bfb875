#pragma once

namespace corvane {

void registerLevelToolTypes();

}  // namespace corvane
