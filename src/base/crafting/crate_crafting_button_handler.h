#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class Text;

/// The base screen's crafting button, which says what the crate builder is doing: the time left, claim, or craft. It
/// comes once the first visit is done.
class CrateCraftingButtonHandler : public Component {
public:
    static void describe(Type<CrateCraftingButtonHandler>& type);

    static std::string labelFor(const BaseController& base);

private:
    void onStart() override;
    Routine refresh();

    Ref<BaseController> BaseControllerRef;
    /// A child, so that hiding it leaves the refresh running.
    Ref<SceneObject> CraftingButton;
    Ref<Text> CraftingStateTextRef;
    float WFS = 1;
};

}  // namespace corvane
