#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"
#include "state/game_currency.h"

namespace corvane {

class DefaultConnectionService;
class FreeChestsHandler;
class LevelUpRewardPanel;
class MenuNavigationBar;
class MenuPanel;
class MenuPanelsManager;
class NavigationButton;
class NotEnoughCurrencyPopup;
class PopupHandler;
class ShopPanelHandler;
class UiRect;
class ShopOfferPopupHandler;

/// The main menu's controller: what greets the player, the back key, and the account and backend popups. It sits
/// beside a `MenuPanelsManager` and a `CheckInternetConnection`.
class MenuStateManager : public Component {
public:
    static void describe(Type<MenuStateManager>& type);

    /// The list of the trophy room's collection rewards.
    Ref<SceneObject> TrophyInfoPopup;

    // What greets the player.

    /// Shows the most pressing of the popups that are waiting, if any.
    void showPopupsIfPossible();
    void StopPopupsRoutine() { _showPopupsIfPossibleRoutine.stop(); }
    static bool canShowPopups();
    static bool shouldShowLevelUpPopup();
    static bool shouldShowRateUsPopup();
    /// A calendar is current whose announcement the player has not closed yet.
    static bool shouldAnnounceCalendar();
    static bool CanSubscriptionBeClaimed();
    void ShowUpdatePopupIfNeeded();
    void OnUpdateGameClick();

    /// Retires the current achievement offer once its time is up.
    static void updateAchievementOfferTimeout();
    /// Makes the next queued achievement offer the current one and gives its id; empty when none is due.
    static std::string getAchievementOfferToDisplay();
    /// Ends the offers whose time is up, and gives the one to pop up now, if any.
    static std::optional<ShopOffer> getShopOfferToDisplay();
    /// Only some of the predefined offers pop up, each once, and the welcome offers only after their mission.
    static bool canOfferBeShownAsPopup(const std::optional<ShopOffer>& offer);
    /// Due once the counter has reached the remote spacing; the counter then keeps what is over.
    static bool checkOfferAvailability(int counter, std::string_view interval, const std::function<void(int)>& setter);

    /// Tells that the store has given back what was bought; a burst of restores shows it once.
    void ShowRestoreNotification();
    void CloseRestoreNotification();

    /// Switches panels behind a second of black screen.
    void changePanel(Ref<MenuPanel> panel, Ref<NavigationButton> button);

    // The shop.

    /// Switches to the shop and scrolls it to that tile.
    void OpenShop(Ref<UiRect> shopTile);
    /// Switches to the shop and scrolls it to the tile that sells coins or gems.
    void OpenShop(GameCurrency currency);
    void changeNavigationButtonAndPanelToShop();
    const Ref<ShopPanelHandler>& ShopPanel() const { return shopPanelHandler; }

    // Accounts and the backend.

    void ToggleFacebookLoginLogout();
    /// False, after showing it, when a backend error was waiting: the caller then gives up what it was about to do.
    bool CheckKvelErrors();
    void showGalaxyResetPopup();
    void ShowPopupChooseName();
    /// Filled and shown by its caller.
    Ref<ShopOfferPopupHandler> shopOfferPopup() const { return ShopOfferPopup; }
    static void DownloadRemoteProfileAction();
    static void UploadToRemoteProfileAction();

    /// Shared by every feature of the scene.
    Ref<PopupHandler> PopupScreen;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    /// Late, so that whatever lies over the menu has had its turn at the back key.
    void onLateUpdate() override;

    void greet();
    bool startPendingTutorial();
    void initFreeChests();
    void TutorialCompleted();
    void NotEnoughGems(int lack) { NotEnoughCurrency(lack, GameCurrency::GEMS); }
    void NotEnoughCoins(int lack) { NotEnoughCurrency(lack, GameCurrency::COINS); }
    /// A report shows the lack-of-currency popup only while it is armed, as the report before arms it for a while.
    void NotEnoughCurrency(int lack, GameCurrency currency);
    Routine disarmNotEnoughCurrency();
    Routine showStartPopups();

    void goBack();
    void showQuitPopup();
    void closeQuitPopup();
    void showPanel(Ref<MenuPanel> panel, Ref<NavigationButton> button);
    Routine changePanelInTheDark(Ref<MenuPanel> panel, Ref<NavigationButton> button);

    void watchSocialLogin();
    void watchBackend();
    void RetryCheckConnection();
    Routine retryLogin();
    void BeginRegisteringWithFBAndKVEL();
    static void LoginErrorOccured();
    void ConflictOccured();
    void continueWithRemoteProfile();
    void UserLogout();
    void CheckInFromAnotherDeviceDelegate();
    static void AfterRestart();
    void KvelPlayerBanCheckPopup(const DefaultConnectionService& connection);
    void tidyTypedName(const std::string& typed);

    Ref<MenuPanel> mainPanel;
    Ref<MenuNavigationBar> navigationBar;
    Ref<NavigationButton> playButton;
    Ref<MenuPanel> liveEventsPanel;
    Ref<NavigationButton> liveEventsButton;
    /// Each begins when it is activated.
    Ref<SceneObject> TutorialAbilityUpgrade, TutorialUpgradeGear, TutorialDeriziEscape, TutorialDailyReward;
    Ref<SceneObject> RateUsPopup;
    /// Shown beside the other greetings while the subscriber's claim is open.
    Ref<SceneObject> SubscriptionClaimPopup;
    /// Popups that are made from templates become its siblings.
    Ref<SceneObject> UpdateGamePopup;
    Ref<LevelUpRewardPanel> LevelUpPopup;
    /// Optional.
    Ref<FreeChestsHandler> freeChestsHandler;
    Ref<SceneObject> endlessModePopup;
    Ref<ShopPanelHandler> shopPanelHandler;
    Ref<NavigationButton> ShopButton;
    Ref<NotEnoughCurrencyPopup> NotEnoughCurrencyPopUp;
    Ref<ShopOfferPopupHandler> ShopOfferPopup;
    Ref<SceneObject> PanelRestoreInfo;
    std::string galaxyResetPopupPrefabPath;

    Ref<MenuPanelsManager> _panelsManager;
    RoutineHandle _showPopupsIfPossibleRoutine;
    RoutineHandle notEnoughRoutine;
    /// Nothing clears it.
    bool notEnoughCurrencyActive = true;

    bool previousFBLoggedIn = false;
    /// A login was started here, and is to be registered with the backend once it succeeds.
    bool loginWithFBToKVEL = false;
    /// A registration is under way, and has not been given up yet.
    bool logoutSemaphore = false;
    float fbLoginLogoutDoubleTapPreventTime = 0;
    bool checkinFromAnotherDeviceHandlingOn = false;
    bool kvelPlayerBanCheckHandled = false;
};

}  // namespace corvane
