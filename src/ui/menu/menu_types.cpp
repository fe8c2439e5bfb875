/*
 * Registers the menu's component types with the engine in one call, grouped roughly by the part of
 * the menu they serve.
 */
#include "ui/menu/menu_types.h"

#include "rewards/xp/xp_to_topbar_transport_handler.h"
#include "ui/badges/notification_counter.h"
#include "ui/badges/notification_handler.h"
#include "ui/menu/block_input_manager.h"
#include "ui/menu/main_menu_character_panel.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/menu/navigation/horizontal_browser.h"
#include "ui/menu/navigation/menu_navigation_bar.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"
#include "ui/menu/navigation/navigation_dot.h"
#include "ui/menu/options/credits_panel.h"
#include "ui/menu/options/player_panel_handler.h"
#include "ui/menu/options/settings_screen_handler.h"
#include "ui/menu/top_bar/currency_display.h"
#include "ui/menu/top_bar/currency_display_handler.h"
#include "ui/menu/top_bar/top_bar_handler.h"
#include "ui/timers/full_screen_count_down_handler.h"
#include "ui/timers/lightweight_mask_timer.h"

namespace corvane {

// A new menu component belongs in one of these lists, with its header included above. Not every
// type has a header of its own name: NavigationButton, for one, is declared in
// menu_navigation_bar.h. The lists name concrete components only, so an interface such as
// IBrowsableElement does not appear.
void registerMenuTypes() {
    registerTypes<MenuStateManager, MenuNavigationBar, MenuPanel, MenuPanelsManager, NavigationButton, NavigationDot>();
    registerTypes<CreditsPanel, PlayerPanelHandler, SettingsScreenHandler, VersionUIHandler>();
    registerTypes<CurrencyDisplay, CurrencyDisplayHandler, CurrencyUpdater, TopBarHandler>();
    registerTypes<BlockInputManager, HorizontalBrowser, MainMenuCharacterPanel>();
    registerTypes<NotificationCounter, NotificationHandler, ScrollViewNotification>();
    registerTypes<FullScreenCountDownHandler, LightweightMaskTimer>();
    registerTypes<ResourceFlyToTargetInMenuHandler, XpToTopbarTransportHandler>();
}

}  // namespace corvane
