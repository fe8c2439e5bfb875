#include "devtools/devtools_types.h"

#include "devtools/console/console_manager.h"

namespace corvane {

void registerDevtoolsTypes() { registerTypes<ConsoleManager>(); }

}  // namespace corvane
