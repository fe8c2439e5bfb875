#pragma once

namespace corvane {

void registerMenuTypes();

}  // namespace corvane
