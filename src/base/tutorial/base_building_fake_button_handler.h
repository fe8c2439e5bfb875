#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class Button;

/// A button that stands in for a tap on one slot, for screens that let the player pick a slot from a list.
class BaseBuildingFakeButtonHandler : public Component {
public:
    static void describe(Type<BaseBuildingFakeButtonHandler>& type);

    /// Taps the slot as a finger would; a button without a slot does nothing.
    void FakeButtonClick();

private:
    Ref<corvane::BaseController> BaseControllerRef;
    int AssignedSlotId = -1;
};

/// Holds a screen's fake slot buttons together.
class BaseBuildingFakeButtonsHandler : public Component {
public:
    static void describe(Type<BaseBuildingFakeButtonsHandler>& type);

private:
    Ref<corvane::BaseController> BaseControllerRef;
    std::vector<Ref<Button>> FakeButtons;
};

}  // namespace corvane
