/*
 * Registers components of the user interface through one function, so that its caller need not
 * know the classes. Menu, scrolling, rendering and animation types go through functions of their
 * own, and the others are named here in template lists. The includes serve those lists, since a
 * class has to be declared before it can be named as a template argument.
 */
#include "ui/ui_types.h"

#include "ui/animation/animation_types.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"
#include "ui/buttons/on_off_toggle_handler.h"
#include "ui/effects/billboarder.h"
#include "ui/effects/effect_resets.h"
#include "ui/effects/particle_attractor.h"
#include "ui/effects/scaleable_effect.h"
#include "ui/effects/subemitter_particle_detector.h"
#include "ui/effects/unscaled_time_particle.h"
#include "ui/helpers/designer_groups.h"
#include "ui/helpers/follow_object_position.h"
#include "ui/helpers/grid_layout_size_adjustor.h"
#include "ui/helpers/linked_visibility.h"
#include "ui/helpers/position_keepers.h"
#include "ui/helpers/screen_helper.h"
#include "ui/helpers/screen_labels.h"
#include "ui/helpers/soft_enable.h"
#include "ui/helpers/timed_destroy.h"
#include "ui/helpers/wait_and_destroy.h"
#include "ui/menu/menu_types.h"
#include "ui/mission/failure_screen_handler.h"
#include "ui/mission/ingame_action_panel.h"
#include "ui/mission/pause_screen_handler.h"
#include "ui/mission/results_screen_handler.h"
#include "ui/motion/alpha_animator.h"
#include "ui/motion/background_fade.h"
#include "ui/motion/button_tween.h"
#include "ui/motion/constant_rotation.h"
#include "ui/motion/fade_in_out.h"
#include "ui/motion/fade_on_enable.h"
#include "ui/motion/gyro_rotation.h"
#include "ui/motion/image_mask_animation_handler.h"
#include "ui/motion/object_input_rotator.h"
#include "ui/motion/pulses.h"
#include "ui/motion/scaling.h"
#include "ui/motion/sine_movement.h"
#include "ui/motion/text_float_fade.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/back_button_handler.h"
#include "ui/popups/popup_handler.h"
#include "ui/rendering/rendering_types.h"
#include "ui/scrolling/scrolling_types.h"

namespace corvane {

// A further component needs two things here: its header above, and its name in one of the lists.
// The header alone registers nothing. The names are types and not strings, so a misspelt or
// renamed class stops the build instead of going unnoticed until run time.
void registerUiTypes() {
    registerMenuTypes();
    registerTypes<Billboarder, IngameActionPanel>();
    registerTypes<AndroidBackButtonManager, BackButtonHandler, PopupHandler>();
    registerTypes<DelayedButton, DisableableButton, OnOffToggleHandler>();
    registerTypes<ParticleAttractor, ResetParticleSystem, ResetTrailRendererOnEnable, ScaleableEffect,
                  SubemitterParticleDetector, UnscaledTimeParticle>();
    registerTypes<CheckObjectYPositionAndReset, ContentInfo, FadeWith, GridLayoutSizeAdjustor, Groups3DObjects,
                  KeepVerticalPosition, LinkActiveState, QuestResultItem, SafeAreaAdjustor, ShowHideObjectsWithSelf,
                  SoftEnable, SwitchScriptsEnable, WaitAndDestroy>();
    registerScrollingTypes();
    registerRenderingTypes();
    registerUiAnimationTypes();
    // The lists do not follow the folders strictly: ConstantRotation has its header under motion,
    // FollowObjectPosition under helpers. To find out whether a component is registered, search
    // for its class name and not for its folder.
    registerTypes<ConstantRotation, FollowObjectPosition, LabelKeepOut, ScreenLabel, TimedDestroy>();
    registerTypes<AlphaAnimator, BackgroundFade, ButtonTween, FadeInOut, FadeOnEnable, GyroRotation,
                  ImageMaskAnimationHandler, LinearScalingHandler, ObjectInputRotator, RollingScaler,
                  RotateAroundObject, ScaleAnimOnEnable, ScalePulse, SineMovement, SineRotation, SpriteColorPulse,
                  TextFloatFade>();
    registerTypes<FailureScreenHandler, PauseScreenHandler, ResultsScreenHandler>();
}

}  // namespace corvane
