#pragma once

#include <string>
#include <vector>

#include "state/util/scene_singleton.h"

namespace corvane {

class CameraFollow;
class Image;

/// The mission scene's host of story scenes. It decides as the scene loads whether one plays, holds the drop pod and
/// what must not be seen until it ends, and lends its letterbox stripes to other scenes of the fight.
class CutsceneController : public SceneSingleton<CutsceneController> {
public:
    static void describe(Type<CutsceneController>& type);

    bool isCutScenPlaying() const { return _cutscenePlaying; }
    /// Slides the stripes in over half a second, or stands them at once.
    void showStripeBars(bool skipShowingTransition);
    /// Slides them out from fully shown, or takes them away at once.
    void hideStripeBars(bool skipHidingTransition);
    /// 0 is out of the frame and clear, 1 fully in and black.
    void showStripeBarsTween(float t);
    /// Ends the cutscene and lets the pod land. Only the first call does anything.
    void startGame();

    // For the animation events of a cutscene.
    void initCutscene() { _cutscenePlaying = true; }
    void setCameraTarget(Vec3 position);
    void setCameraZoom(float zoom);

    /// The game camera's rig, which makes way for the cutscene's own camera.
    Ref<CameraFollow> cameraScript;
    /// The HUD of a cutscene, with the stripes.
    Ref<SceneObject> cutscenePanel;

private:
    void onCreate() override;
    void onStart() override;

    bool shouldPlay() const;

    /// Only the first is played.
    std::vector<std::string> cutscenesPath;
    Ref<Image> topStripe, bottomStripe;
    std::vector<Ref<SceneObject>> objectsToHide;
    Ref<SceneObject> playerBeacon;

    bool _cutscenePlaying = false;
    std::vector<bool> _objectsToHideActiveState;
    Ref<SceneObject> cutscene;
};

}  // namespace corvane
