#include "devtools/devtools_types.h"

#include "devtools/console/console_manager.h"
#include "devtools/trophies/debug_trophy_room_display.h"

namespace corvane {

void registerDevtoolsTypes() { registerTypes<ConsoleManager, DebugTrophyRoomDisplay>(); }

}  // namespace corvane
