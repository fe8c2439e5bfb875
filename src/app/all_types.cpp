#include "app/all_types.h"

#include "engine/engine_types.h"
#include "shell/shell_types.h"

namespace corvane {

void registerAllTypes() {
    registerEngineTypes();
    registerShellTypes();
}

}  // namespace corvane
