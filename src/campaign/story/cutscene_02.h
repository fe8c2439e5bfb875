#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Animator;
class Text;
class Typewriter;
class TwoTapSkip;

/// The final boss's entrance before the third mission. Its own animations drive it: their events call the story's
/// steps and sounds. The story text is typed over it, and two taps skip it.
class Cutscene02 : public Component {
public:
    static void describe(Type<Cutscene02>& type);

    /// Steps 1 to 7 move the actors, and 8 ends the scene.
    void ActionOfNewStep(int nrOfEvent);
    void SoundEventToTrigger(const std::string& EventName);
    /// A tap: the first shows the hint, a second within its time skips.
    void SkipIntro();
    void SetNextText();
    /// Gives the mission back what the scene took, and lets the pod land.
    void TheEnd();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void lookAtSet(bool onSet);
    Routine EndIntro(float waitTime);

    /// The boss first; then the two who fall at the first step.
    std::vector<Ref<Animator>> CutsceneActors;
    Ref<Typewriter> IntroTypewriter;
    Ref<Text> SkipIntroText;
    /// Where in the world the scene stands.
    Vec3 SceneOrigin;

    Ref<TwoTapSkip> skip;
    Ref<SceneObject> gameplayBoss;
    Ref<SceneObject> pauseButton;
    Ref<SceneObject> hero;
    float cutsceneStartTime = 0;
    bool isInitialiationDone = false;
    int currentIntText = 1;
};

}  // namespace corvane
