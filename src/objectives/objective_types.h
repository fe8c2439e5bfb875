#pragma once

namespace corvane {

void registerObjectiveTypes();

}  // namespace corvane
