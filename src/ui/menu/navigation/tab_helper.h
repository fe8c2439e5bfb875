#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// One tab of a tabbed popup: a field of the popup's component.
struct TabHelper {
    static void describe(Type<TabHelper>& type);

    void SetActive(bool state) const;
    /// Whether the player is offered the tab at all.
    void SetEnableTab(bool state) const;

    Ref<SceneObject> Panel;
    /// Shown while it is the chosen tab, and while it is not.
    std::vector<Ref<SceneObject>> onTab, offTab;
    /// Its buttons.
    std::vector<Ref<SceneObject>> tabs;
};

}  // namespace corvane
