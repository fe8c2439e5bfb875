#pragma once

namespace corvane {

void registerUiTypes();

}  // namespace corvane
