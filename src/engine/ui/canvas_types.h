#pragma once

namespace corvane {

void registerCanvasTypes();

}  // namespace corvane
