#pragma once

namespace corvane {

void registerMapTypes();

}  // namespace corvane
