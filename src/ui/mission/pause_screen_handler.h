#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class LevelController;

/// The pause screen: stops the mission's clock and slides in a panel of buttons. Its object carries the dimmer.
class PauseScreenHandler : public Component {
public:
    static void describe(Type<PauseScreenHandler>& type);

    bool isPaused() const { return _isPaused; }
    /// Sets the flag only: nothing is shown, hidden or stopped.
    void SetIsPaused(bool value) { _isPaused = value; }
    /// Does not pause while something else holds the clock.
    void togglePause();
    /// The clock starts once the panel has slid out.
    void resumeGame();
    /// Resumes at once, and leaves the flag alone.
    void debugResumeGame();
    void exitGame();
    void toggleSounds();
    void toggleMusic();

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void init();
    void pauseGame();
    Routine resumeAfterSlide();
    void updateSwitches();
    void setHudAside(bool aside);

    /// Without one, the clock and the volume are left alone.
    Ref<LevelController> controller;
    Ref<Image> soundDisabledImage, musicDisabledImage;
    Ref<Image> soundButtonBg, musicButtonBg;
    Ref<Image> dimmerImage;
    Color disabledColor;
    Ref<SceneObject> buttonBase;
    Ref<SceneObject> debugButton;
    /// They are moved off to the left rather than switched off, so that their routines go on.
    std::vector<Ref<SceneObject>> objectsToHide;

    bool initDone = false;
    bool _isPaused = false;
    bool isHudAside = false;
    Color soundColor, musicColor, dimmerColor;
};

}  // namespace corvane
