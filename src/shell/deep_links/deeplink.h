#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class MenuNavigationBar;
class MenuPanel;
class MenuPanelsManager;
class NavigationButton;
class ShopItem;
class ShopPurchaser;

/// Runs the operators' command language: links such as "addcoins 100; addgems 5", which come from server messages,
/// reward calendars and the console. It lives in the main menu.
///
/// A link that holds the word "bundle" sells what follows that word: for its "coinsprice" and "gemsprice", or for the
/// store product named by "iap". The bundle is carried out in the next late update, and a store bundle only once the
/// store has delivered it, when its price in coins and gems is taken too.
class Deeplink : public Component {
public:
    static void describe(Type<Deeplink>& type);

    /// None outside the main menu.
    static Ref<Deeplink> Instance();

    /// Callers from outside pass false for `executeBundle`; true carries out a bundle that has been paid for.
    void execute(std::string_view deeplink, bool executeBundle);

    /// The goods of the store bundle being bought; empty when none is.
    static const std::vector<AssetRef<ShopItem>>& DeepLinkShopItems();
    /// The full id of the store bundle being bought; empty when none is.
    static const std::string& DeepLinkProductId();
    /// The goods a bundle link sells, such as "bundle; iap ID; addgems 300; addchest rare_chest", as the shop records
    /// its purchase. The link itself gives them.
    static std::vector<AssetRef<ShopItem>> generateShopItemsFromDeeplink(std::string_view deeplink);

    /// Gives a bundle that has been paid for: takes its price in coins and gems, and runs what follows its word
    /// "bundle". Menu commands need the menu, and are skipped elsewhere.
    static void carryOutPaidBundle(std::string_view deeplink);
    /// The link of the store bundle that was being bought as that product, in this run or before a restart, which is
    /// then bought no longer; none for any other product.
    static std::optional<std::string> takeBundleBoughtAs(std::string_view fullId);

    /// The store delivered the bundle: the price and the goods change hands.
    void PurchaseComplete();
    /// Cancelled or refused: nothing changes hands.
    void PurchaseFailed();

    /// The purchaser that buys a bundle's store product.
    Ref<ShopPurchaser> shopPurchaser;

private:
    void onCreate() override;
    void onDestroy() override;
    void onLateUpdate() override;

    /// All of a link's commands, or those after its word "bundle".
    static void runCommands(std::string_view deeplink, bool afterBundleWord, const Ref<Deeplink>& menu);
    void readBundleWords(std::string_view deeplink);
    void buyBundle();
    void forgetBundlePurchase();
    void changeMenuPanel(const Ref<MenuPanel>& menuPanel, const Ref<NavigationButton>& navigationButton);
    Routine showDailyTasksPanel(int tabIndex);
    void runMenuCommand(std::string_view keyword);

    Ref<MenuPanelsManager> panelsManager;
    Ref<MenuNavigationBar> navigationBar;
    Ref<MenuPanel> gearPanel, shopPanel, weaponsPanel, skillsPanel, spaceBasePanel, liveEventsPanel, galaxyMapPanel;
    Ref<NavigationButton> gearButton, shopButton, weaponsButton, skillsButton, spaceBaseButton, liveEventsButton,
        galaxyMapButton;
    /// The daily login popup.
    Ref<SceneObject> dailyTasksPanel;
};

}  // namespace corvane
