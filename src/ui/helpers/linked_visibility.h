#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// Objects elsewhere in the tree that are shown and hidden with this one.
class LinkActiveState : public Component {
public:
    static void describe(Type<LinkActiveState>& type);

private:
    void onStart() override;
    void onEnable() override { setLinked(true); }
    void onDisable() override { setLinked(false); }
    void setLinked(bool active);

    /// Missing ones are skipped.
    std::vector<Ref<SceneObject>> linkedObjects;
};

/// Components elsewhere that are enabled and disabled with this one.
class SwitchScriptsEnable : public Component {
public:
    static void describe(Type<SwitchScriptsEnable>& type);

    void EnableComponents(bool enable);

private:
    void onEnable() override { EnableComponents(true); }
    void onDisable() override { EnableComponents(false); }

    std::vector<Ref<Component>> ComponentsToSwitch;
};

/// Shows and hides a list of objects with itself, as `LinkActiveState` does; `SwitchObjects` does it by hand too.
class ShowHideObjectsWithSelf : public Component {
public:
    static void describe(Type<ShowHideObjectsWithSelf>& type);

    void SwitchObjects(bool state);

private:
    void onEnable() override { SwitchObjects(true); }
    void onDisable() override { SwitchObjects(false); }

    std::vector<Ref<SceneObject>> AffectedObjects;
};

}  // namespace corvane
