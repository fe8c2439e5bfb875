#include "engine/engine_types.h"

namespace corvane {

void registerEngineTypes() {}

}  // namespace corvane
