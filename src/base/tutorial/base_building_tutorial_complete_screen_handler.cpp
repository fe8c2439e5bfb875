/*
 * Runs a panel's appearance and departure as timed steps: `Show` activates and scales it, and
 * `Hide` fades it and leaves the switching off to a delayed `deactivate`. With `Show(3)` the fade
 * starts after 3 seconds and the object goes off at 3.75.
 */
#include "base/tutorial/base_building_tutorial_complete_screen_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "shell/audio/audio_manager.h"

namespace corvane {

void BaseBuildingTutorialCompleteScreenHandler::describe(Type<BaseBuildingTutorialCompleteScreenHandler>& type) {
    DESCRIBE_FIELDS(type, AllElementsButParticles);
    DESCRIBE_METHODS(type, Hide);
}

void BaseBuildingTutorialCompleteScreenHandler::Show(float AutoHideSeconds) {
    object().setActive(true);
    // The tween runs from 5.5 to the scale the object has, so the resting 1.15 is set first.
    object().setLocalScale(Vec3::one() * kShownScale);
    tween(this).scaleFrom(kShowFromScale).seconds(kShowSeconds).ease(Ease::Spring);
    playSound(SoundIds::SOUND_VICTORY_PANEL);
    if (AutoHideSeconds > 0) callAfter(AutoHideSeconds, &BaseBuildingTutorialCompleteScreenHandler::Hide);
}

void BaseBuildingTutorialCompleteScreenHandler::Hide() {
    if (AllElementsButParticles) tween(AllElementsButParticles).fadeTo(0).seconds(kHideSeconds).ease(Ease::InOutSine);
    // The delay equals the fade's length; a shorter one would cut the fade off.
    callAfter(kHideSeconds, &BaseBuildingTutorialCompleteScreenHandler::deactivate);
}

}  // namespace corvane
