#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "state/persistent.h"

namespace corvane {

class Image;

/// The only way from one scene to another after start-up: fades out, swaps the scenes with nothing but an empty one
/// loaded between them, and fades in. Its first transition unloads the scene that was active when it started.
class TransitionManager : public Persistent<TransitionManager> {
public:
    static constexpr std::string_view SCENE_NAME = "EmptyTransitionScene";

    static void describe(Type<TransitionManager>& type);

    /// `transitionTo`, for callers that also run during start-up, when there is no manager and nothing happens.
    static void request(std::string scene);

    /// Ignored while `isTransitioning`. For a player who is yet to play a mission, "MainMenu" leads to "Intro".
    void transitionTo(std::string scene);
    /// From the request until the new scene is active; the fade-in does not count.
    bool isTransitioning() const { return transitionInProgress; }
    /// Covers the screen at once, and keeps it covered through the fade-in, until switched off.
    void setBlackScreen(bool enabled);

    /// Each runs once, a frame after the next change of scene.
    Event<> ActionsToPerformAfterNextSceneLoad;

private:
    void onStart() override;

    void announceChangeTo(const std::string& scene) const;
    Routine transition();
    Routine fadeOut();
    Routine swapScenes();
    Routine fadeIn();
    /// Gives the share of the fade that is done.
    float advanceFade();
    void setOverlayAlpha(float alpha);

    /// Real seconds, for each of the two fades.
    float transitionTime = 0;
    Ref<Image> fadeImage;
    Color color = Color::black();

    std::string nextScene;
    std::string activeScene;
    bool transitionInProgress = false;
    bool _blackScreen = false;
    float transitionProgressTime = 0;
};

}  // namespace corvane
