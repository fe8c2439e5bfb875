#include "app/all_types.h"

#include "engine/engine_types.h"

namespace corvane {

void registerAllTypes() { registerEngineTypes(); }

}  // namespace corvane
