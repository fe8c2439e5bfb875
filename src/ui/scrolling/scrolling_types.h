#pragma once

namespace corvane {

void registerScrollingTypes();

}  // namespace corvane
