#include "ui/menu/menu_state_manager.h"

#include "engine/scene/describe.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void MenuStateManager::describe(Type<MenuStateManager>& type) { DESCRIBE_FIELDS(type, PopupScreen); }

}  // namespace corvane
