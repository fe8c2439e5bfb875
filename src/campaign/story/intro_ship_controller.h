#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;
class Typewriter;
class TwoTapSkip;

/// The story before the first mission, on the hero's ship: four typed texts, each floating away once read, while the
/// ship arrives, circles its landing site and drops the beacon; then a fade to black and the first mission. Two taps
/// skip it.
class IntroShipController : public Component {
public:
    static void describe(Type<IntroShipController>& type);

    /// The typewriter's completion action.
    void IntroTextCompleted();
    void setNextText();
    /// Sends every floating copy of a finished text further up.
    void MoveAllClonedTexts();
    /// The end of the ship's arrival.
    void ActivateRotation();
    /// A tap on the screen: the first shows the hint, a second within its time skips.
    void skipIntro();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void typeCurrentText();
    Routine DeployBeacon(float waitTime);
    Routine EndIntro(float waitTime);
    Routine StartFirstLevel();

    /// What the ship circles, and where the beacon goes.
    Ref<SceneObject> ParentObj;
    /// The axis of the circling; only its direction counts.
    Vec3 speed{0, 40, 0};
    Ref<SceneObject> beaconEffect;
    float beaconDelay = 1;
    float beaconSpeed = 10;
    float EndIntroDelay = 0.5f;
    Ref<Image> Fader;
    Ref<Typewriter> introTypewriter;
    std::vector<Ref<SceneObject>> AllIntroTexts;
    Ref<Text> skipIntroText;
    int currentIntText = 1;

    Ref<SceneObject> beacon;
    bool Rotate = false;
    bool BeaconEffect = false;
    bool fadeToBlack = false;
    bool transitionStarted = false;
    bool TextCloned = false;
    float fade = 0;
    Ref<TwoTapSkip> skip;
};

}  // namespace corvane
