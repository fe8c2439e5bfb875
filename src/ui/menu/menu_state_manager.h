#pragma once

#include "engine/scene/component.h"

namespace corvane {

class PopupHandler;

/// The main menu's controller.
// TODO(ui): its panels and popups, among them Prefabs/Popups/RateUs after "RateUs"/"ShownAfterMission".
class MenuStateManager : public Component {
public:
    static void describe(Type<MenuStateManager>& type);

    Ref<PopupHandler> PopupScreen;
};

}  // namespace corvane
