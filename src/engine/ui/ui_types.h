#pragma once

namespace corvane {

void registerUiEngineTypes();

}  // namespace corvane
