#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Lays the mission's controls out for the player's control scheme.
class IngameActionPanel : public Component {
public:
    static void describe(Type<IngameActionPanel>& type);

    void updateLayout();
    /// Does nothing unless both have rectangles.
    static void CopyRectTransform(SceneObject& destination, const SceneObject& source);

    Ref<SceneObject> joystickPlacer;
    /// Its children are the gear buttons.
    Ref<SceneObject> actionButtons;

private:
    void onStart() override;

    void placeActionButtons(const SceneObject& layout, bool inRow);
};

}  // namespace corvane
