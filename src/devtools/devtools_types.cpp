/*
 * Registers the component types of the developer tools with the engine, from the consoles and
 * cheat panels to the QA-automation tags and debug windows.
 */
#include "devtools/devtools_types.h"

#include "devtools/console/ad_test_mediation.h"
#include "devtools/console/console_bridges.h"
#include "devtools/console/console_manager.h"
#include "devtools/console/debug_canvas_handler.h"
#include "devtools/console/debug_hooks.h"
#include "devtools/console/keyboard_input.h"
#include "devtools/console/log_console.h"
#include "devtools/console/qa_automation_hooks.h"
#include "devtools/windows/debug_console.h"
#include "devtools/windows/debug_trophy_room_display.h"
#include "devtools/windows/difficulty_debug_display.h"
#include "devtools/windows/kvel_debug_window.h"
#include "devtools/windows/memory_checker.h"
#include "devtools/windows/show_mesh_bounds.h"
#include "devtools/windows/tolv_console.h"

namespace corvane {

void registerDevtoolsTypes() {
    // A new devtools component needs its header included above and its name in one of these lists.
    // The tags that do nothing are listed too, since scenes may carry them. Plain helpers such as
    // ConsoleVariable and the velta types are not components and stay out.
    registerTypes<ConsoleManager, DebugTrophyRoomDisplay, LogConsole, ExternalConsoleCommands, ExternalConsoleInit,
                  ExternalConsoleManager, KeyboardInput, DebugCanvasHandler, AdTestMediation, WorkInProgressText,
                  SubscriptionDebug, FPSDisplay, TolvRATButton, TolvRATEnabler, VELTAManager, VTCommandHandler,
                  VTObjectElement, VTScreen, VTButtonProvider, VTButtonListProvider, VTButtonListElement,
                  VTWorldObjectElement, VTWorldButtonProvider, VTWorldButtonListProvider, VTWorldButtonListElement,
                  VTTextBoxProvider>();
    registerTypes<KVELDebugWindow>();
    registerTypes<TolvConsole, DebugConsole, DifficultyDebugDisplay, MemoryChecker, ShowMeshBounds>();
}

}  // namespace corvane
