#pragma once

namespace corvane {

void registerRenderingTypes();

}  // namespace corvane
