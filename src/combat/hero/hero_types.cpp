/*
 * Registers the component types of the hero, his controls, his camera and the gathering of
 * minerals in a single call. The types are template arguments, so their headers are included here
 * and a caller needs only the small header that declares the function.
 */
#include "combat/hero/hero_types.h"

#include "combat/camera/camera_follow.h"
#include "combat/camera/camera_helpers.h"
#include "combat/camera/camera_main.h"
#include "combat/controls/attack_button.h"
#include "combat/controls/joystick_handler.h"
#include "combat/controls/joystick_placer.h"
#include "combat/controls/simple_movers.h"
#include "combat/controls/tap_to_move.h"
#include "combat/controls/touch_area.h"
#include "combat/gathering/minerals.h"
#include "combat/hero/deco_handler.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/player_levelup_handler.h"
#include "combat/hero/player_shooting_handler.h"
#include "combat/hero/shadow_handler.h"
#include "combat/hero/third_person_character.h"

namespace corvane {

void registerHeroTypes() {
    // The groups follow the folders of the headers: first the hero's own components, then
    // controls, camera and gathering.
    registerTypes<DecoHandler, PlayerController, PlayerHealthHandler, PlayerLevelupHandler, PlayerShootingHandler,
                  ShadowHandler, ThirdPersonCharacter>();
    registerTypes<AttackButton, AvatarMovement, ClickToMove, JoystickHandler, JoystickPlacer, TapToMove, TouchArea>();
    // FollowPlayer and the other camera followers are listed here, apart from the movers of the
    // controls.
    registerTypes<CameraFollow, CameraMain, CameraSettings, FollowPlayer, ShakeCameraFX, SmoothCameraWithBumper,
                  SmoothFollow>();
    registerTypes<InventoryController, MineralCounter, Minerals>();
}

}  // namespace corvane
