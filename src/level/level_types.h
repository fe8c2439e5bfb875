#pragma once

namespace corvane {

void registerLevelTypes();

}  // namespace corvane
