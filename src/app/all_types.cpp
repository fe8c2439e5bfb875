#include "app/all_types.h"

#include "app/script/stage_props.h"
#include "engine/engine_types.h"
#include "level/map/map_types.h"
#include "shell/shell_types.h"

namespace corvane {

void registerAllTypes() {
    registerEngineTypes();
    registerTypes<RandomStart, TriggerCounter>();
    registerShellTypes();
    registerMapTypes();
}

}  // namespace corvane
