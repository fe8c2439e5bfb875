#pragma once

#include "enemies/boss/movement/walk_action.h"

namespace corvane {

/// The final boss's escape, a short scene that ends the fight: he walks to a portal and is drawn into it. A stop takes
/// only his mover away: the portal, the story scene and the camera stay as they are.
class RunOffToPortalAction : public WalkAction {
public:
    /// A freeze must not leave the player without controls, watching a boss who cannot die.
    bool isInterruptible() const override { return false; }

private:
    void onStart() override;
    float stepVolume() const override { return 0.8f; }

    Routine escape(Ref<TargetChaseHandler> mover);
    void beginScene();
    void drawIntoPortal() const;
    void closePortal();
    void endScene();
    void vanish() const;

    Ref<SceneObject> portal;
    /// The controls, while they are hidden.
    Ref<SceneObject> actionPanel;
};

}  // namespace corvane
