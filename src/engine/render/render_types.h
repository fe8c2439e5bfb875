#pragma once

namespace corvane {

void registerRenderTypes();

}  // namespace corvane
