/*
 * Runs the menu's start, its per-frame watch and its switches between panels. Enabling subscribes
 * to the game data's events, and the start sets up input, the connection check and the greetings.
 * Each late update then looks at the back key, the social login and the backend, in that order.
 * Panels change either at once through `showPanel` or behind a black screen through `changePanel`.
 * Reports of missing currency go through a small arm-and-show cycle with its own timer.
 */
#include "ui/menu/menu_state_manager.h"

#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "rewards/chests/free_chests_handler.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/social/social_network_manager.h"
#include "shell/transitions/transition_manager.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "shop/screen/not_enough_currency_popup.h"
#include "shop/screen/shop_panel_handler.h"
#include "shop/store/shop_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/navigation/menu_navigation_bar.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr float kBlackScreenSeconds = 1;

void clearBackAction() { GameData::Instance()->setAndroidBackButtonAction(nullptr); }

}  // namespace

void MenuStateManager::describe(Type<MenuStateManager>& type) {
    DESCRIBE_FIELDS(type, PopupScreen, mainPanel, navigationBar, playButton, liveEventsPanel, liveEventsButton,
                    TutorialAbilityUpgrade, TutorialUpgradeGear, TutorialDeriziEscape, TutorialDailyReward, RateUsPopup,
                    UpdateGamePopup, LevelUpPopup, TrophyInfoPopup, endlessModePopup, shopPanelHandler, ShopButton,
                    NotEnoughCurrencyPopUp, galaxyResetPopupPrefabPath, ShopOfferPopup, SubscriptionClaimPopup,
                    PanelRestoreInfo);
    DESCRIBE_FIELDS(type, freeChestsHandler);
    DESCRIBE_METHODS(type, showPopupsIfPossible, OnUpdateGameClick, ToggleFacebookLoginLogout, ShowPopupChooseName,
                     CloseRestoreNotification);
}

// The subscriptions are undone in `onDisable`, so enabling again does not double them. The two
// offer counters rise with each enabling.
void MenuStateManager::onEnable() {
    GameData& hub = *GameData::Instance();
    hub.TutorialCompleted.add(this, &MenuStateManager::TutorialCompleted);
    hub.NotEnoughGems.add(this, &MenuStateManager::NotEnoughGems);
    hub.NotEnoughCoins.add(this, &MenuStateManager::NotEnoughCoins);
    hub.SetMenuEntrancesCounterOffer1(hub.GetMenuEntrancesCounterOffer1() + 1);
    hub.SetMenuEntrancesCounterOffer2(hub.GetMenuEntrancesCounterOffer2() + 1);
    // Chests bought as goods open on the shop's panel.
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->ChestOpeningPanel = shopPanelHandler->chestOpeningPanel;
}

void MenuStateManager::onDisable() {
    // The hub is checked here, as it may be gone by the time the menu is disabled.
    if (const Ref<GameData> hub = GameData::Instance()) {
        hub->TutorialCompleted.removeOwnedBy(*this);
        hub->NotEnoughGems.removeOwnedBy(*this);
        hub->NotEnoughCoins.removeOwnedBy(*this);
    }
}

void MenuStateManager::onStart() {
    const GameData& hub = *GameData::Instance();
    Input::setMultiTouch(false);
    Time::setScale(1);
    Resources::unloadUnused();
    _panelsManager = find<MenuPanelsManager>();
    clearBackAction();

    const Ref<CheckInternetConnection> connectionCheck = find<CheckInternetConnection>();
    // During the tutorial the whole check is off. The remote switch is milder: the component stays
    // enabled, but neither looks in the background nor shows its popup.
    if (!hub.isTutorialCompleted()) connectionCheck->setEnabled(false);
    if (RemoteConfigManager::GetResourceAttribute("KVEL", "DisableInternetConnectionPopup", false)) {
        connectionCheck->checkConnectionInTheBackground = false;
        connectionCheck->showNoConnectionPopup = false;
    }
    // Taken before the first late update, so that a player who arrives logged in does not count as
    // a change in `watchSocialLogin`.
    previousFBLoggedIn = SocialNetworkManager::IsLoggedIn();

    greet();
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendEvent("menu_enterMain");
    ShowUpdatePopupIfNeeded();
    if (hub.isLiveEventSession() && liveEventsPanel) changePanel(liveEventsPanel, liveEventsButton);
    Utils::FixTapSwipeProblem();
}

void MenuStateManager::onLateUpdate() {
    // The popup is tested first: while one is open, the press is not taken here.
    if (!PopupScreen->IsOpened() && AndroidBackButtonManager::takeUnclaimedPress()) goBack();
    watchSocialLogin();
    watchBackend();
}

void MenuStateManager::goBack() {
    // The press has been taken by now, so during the tutorial it has no effect.
    if (!GameData::Instance()->isTutorialCompleted()) return;
    if (_panelsManager->currentActivePanel == mainPanel) return showQuitPopup();
    showPanel(mainPanel, playButton);
}

void MenuStateManager::showQuitPopup() {
    // While the question is open, the back key closes it through this action. Both the popup's
    // back button and `closeQuitPopup` clear the action again, or the next press would still try
    // to close a popup.
    GameData::Instance()->setAndroidBackButtonAction({this, &MenuStateManager::closeQuitPopup});
    PopupScreen->ShowPopup({.headerText = Localizer::text("SYS_QUIT_TITLE"),
                            .popupText = Localizer::text("SYS_QUIT_MESSAGE"),
                            .popupTitle = Localizer::text("ApplicationQuitPopup"),
                            .okButton = Localizer::text("OK"),
                            .backButton = Localizer::text("BACK"),
                            .ok = &Utils::ForceQuit,
                            .back = &clearBackAction});
}

void MenuStateManager::closeQuitPopup() {
    PopupScreen->ClosePopup();
    clearBackAction();
}

void MenuStateManager::showPanel(Ref<MenuPanel> panel, Ref<NavigationButton> button) {
    _panelsManager->ChangeActivePanel(panel);
    navigationBar->ChangeActiveButton(button);
}

void MenuStateManager::changePanel(Ref<MenuPanel> panel, Ref<NavigationButton> button) {
    start(changePanelInTheDark(panel, button));
}

// The screen goes black before the wait and stays so during the switch, which hides the exchange
// of panel and button.
Routine MenuStateManager::changePanelInTheDark(Ref<MenuPanel> panel, Ref<NavigationButton> button) {
    TransitionManager::Instance()->setBlackScreen(true);
    // Real seconds, so that the time scale does not stretch the wait.
    co_await realSeconds(kBlackScreenSeconds);
    showPanel(panel, button);
    // Gives the new panel one frame under the black before it is uncovered.
    co_await endOfFrame();
    TransitionManager::Instance()->setBlackScreen(false);
}

void MenuStateManager::OpenShop(Ref<UiRect> shopTile) {
    changeNavigationButtonAndPanelToShop();
    shopPanelHandler->OpenShop(shopTile);
}

void MenuStateManager::OpenShop(GameCurrency currency) {
    changeNavigationButtonAndPanelToShop();
    shopPanelHandler->OpenShop(currency);
}

// Switches at once, without the black screen, and before either `OpenShop` asks the panel to
// scroll.
void MenuStateManager::changeNavigationButtonAndPanelToShop() {
    navigationBar->ChangeActiveButton(ShopButton);
    _panelsManager->ChangeActivePanel(shopPanelHandler->find<MenuPanel>());
}

// The first report only arms the popup, and a second one before the timer ends shows it and
// disarms it. With a timer of 2 seconds, reports at 0 and 1 show the popup at 1, while reports at
// 0 and 3 merely arm it twice.
void MenuStateManager::NotEnoughCurrency(int lack, GameCurrency currency) {
    if (!notEnoughCurrencyActive) return;
    if (NotEnoughCurrencyPopUp->isArmed()) {
        NotEnoughCurrencyPopUp->ShowCurrencyPopup(lack, currency);
        NotEnoughCurrencyPopUp->SetActivePopUpFlag(false);
        return;
    }
    NotEnoughCurrencyPopUp->SetActivePopUpFlag(true);
    // The timer of an earlier arming goes on after its popup was shown. Left alone, it would cut
    // the new arming short.
    notEnoughRoutine.stop();
    notEnoughRoutine = start(disarmNotEnoughCurrency());
}

Routine MenuStateManager::disarmNotEnoughCurrency() {
    co_await seconds(NotEnoughCurrencyPopUp->TimeToDeactivate());
    NotEnoughCurrencyPopUp->SetActivePopUpFlag(false);
}

}  // namespace corvane
