/*
 * Hands the component and asset types of the base to `registerTypes`, in groups that follow their
 * roles: the controller and its slots, small scene parts, camera zoom, effects, the tutorial,
 * missions, building panels, menu parts and shop tiles. The crafting screens go through a function
 * of their own, called from here, so one call to `registerBaseTypes` covers both. The code keeps
 * no state and only names types, which is why it includes so many headers: a type added to a list
 * needs its header above.
 */
#include "base/base_types.h"

#include "base/controller/base_controller.h"
#include "base/menu/base_details_popup_handler.h"
#include "base/menu/menu_space_base_handler.h"
#include "base/menu/space_base_button_updater.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_building_small_components.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/tutorial/base_building_fake_button_handler.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/tutorial/base_building_objective_popup.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base/tutorial/base_building_tutorial_complete_screen_handler.h"
#include "base/ui/base_building_building_scroll_handler.h"
#include "base/ui/base_building_buttons_handler.h"
#include "base/ui/base_building_complete_now_panel.h"
#include "base/ui/base_building_crystal_progress_handler.h"
#include "base/ui/base_building_currencies_panel_handler.h"
#include "base/ui/base_building_fly_to_topbar_handler.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "base/ui/base_building_rendered_textures.h"
#include "base/ui/base_building_shop_gems_tile_handler.h"
#include "base/ui/base_building_shop_rewarded_video_tile_handler.h"
#include "base/ui/base_building_small_build_icon_handler.h"
#include "base/ui/base_building_upgrade_panel_handlers.h"
#include "base/ui/base_building_zoom_gauge.h"
#include "base/ui/base_currency_effects_handler.h"
#include "base/ui/base_shop_crystals_for_gems_tile_handler.h"
#include "base/ui/base_shp_panel_snap_handler.h"

#include "base/level/base_building_level_controller.h"
#include "base/level/base_building_mission_controller.h"
#include "base/level/base_building_objective_arrow.h"

namespace corvane {

void registerBaseTypes() {
    // `BaseController` supplies its lists of fields, state and methods in its own `describe`.
    registerTypes<BaseBuildingConfig, BaseController, BaseSlotActivityHandler>();
    registerCrateCraftingTypes();
    registerTypes<ColorVariableAsset, BaseBuildingTappableBackgroundColorSetter, BaseBuildingEnableAnimation,
                  BaseFogHelper, BaseBuildingBuildingTouchControll, BaseInMenuShowHideSlotBuildings,
                  BaseBuildingNameTypewriterHandler, BaseSetUiVisibilityStateOnEnableDisable>();
    registerTypes<BaseBuildingPinchToZoomAndSlideToMove, BaseBuildingCurrentZoomPositionHandler,
                  BaseBuildingZoomParentHandler>();
    // `BaseController` looks for a `BaseBuildingFlyToTopbarHandler` on its transport object and
    // listens for the end of a flight.
    registerTypes<BaseBuildingFlyToTopbarHandler, BaseBuildingMenuCrystalsAmountHandler, BaseBuildingRenderedTextures,
                  BaseCurrencyEffectsHandler>();
    registerTypes<BaseBuildingInGameTutorial, BaseBuildingTutorialCompleteScreenHandler, BaseBuildingFakeButtonHandler,
                  BaseBuildingFakeButtonsHandler, BaseBuildingPopupHandler>();
    // The names must match their declarations letter for letter, so
    // `BaseBuildingCampaingActivator` here and `BaseShpPanelSnapHandler` further down keep their
    // spelling.
    registerTypes<BaseBuildingCampaingActivator, BaseBuildingLevelController, BaseBuildingMissionController,
                  BaseBuildingObjectivesTracker, BaseBuildingObjectiveArrow, BaseBuildingEnemySpawner>();
    registerTypes<BaseBuildingPanel, BaseBuildingBuildingScrollHandler, BaseBuildingSmallBuildIconHandler,
                  BaseBuildingUpgradePanelHandler, BaseBuildingMaxLevelPanelHandler, BaseBuildingCompleteNowPanel,
                  BaseBuildingButtonsHandler, BaseBuildingBackButtonHandler, BaseBuildingObjectivePopup>();
    registerTypes<BaseBuildingMenuNotificationHintHandler, SpaceBaseButtonUpdater, MenuSpaceBaseHandler,
                  BaseDetailsPopupHandler, BaseDetails3dRandomBuilding>();
    registerTypes<BaseBuildingCurrenciesPanelHandler, BaseBuildingCrystalProgressHandler, BaseShpPanelSnapHandler>();
    registerTypes<BaseShopCrystalsForGemsTileHandler, BaseBuildingShopGemsTileHandler,
                  BaseBuildingShopRewardedVideoTileHandler>();
}

}  // namespace corvane
