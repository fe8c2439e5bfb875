#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class DeeplinkCommand;
class MenuNavigationBar;
class MenuPanel;
class MenuPanelsManager;
class NavigationButton;
class ShopItem;
class ShopPurchaser;

/// Runs the operators' command language: links such as "addcoins 100; addgems 5", which come from server messages,
/// reward calendars and the console. It lives in the main menu.
///
/// A link that holds the word "bundle" offers itself for its "coinsprice" and "gemsprice", or for the store product
/// named by "iap": what comes before the word runs at once, and the rest waits. In the next late update the prices are
/// taken, and the whole link runs again, or, for a store product, once the store has delivered it.
class Deeplink : public Component {
public:
    static void describe(Type<Deeplink>& type);

    /// None outside the main menu.
    static Ref<Deeplink> Instance();

    /// Callers from outside pass false for `executeBundle`; true runs every command of a bundle that has been paid for.
    void execute(std::string_view deeplink, bool executeBundle);

    /// The goods of the store bundle being bought; empty when none is.
    static const std::vector<AssetRef<ShopItem>>& DeepLinkShopItems();
    /// The full id of the store bundle being bought; empty when none is.
    static const std::string& DeepLinkProductId();
    /// The goods that a link sells, one for each command that gives something, as the shop records its purchase. Its
    /// "addxp" gives the experience at once, and its chests join the chest panel's.
    static std::vector<AssetRef<ShopItem>> generateShopItemsFromDeeplink(std::string_view deeplink);

    /// Runs every command of a store bundle that was delivered, whose price was taken when it was bought. Menu commands
    /// need the menu, and are skipped elsewhere.
    static void carryOutPaidBundle(std::string_view deeplink);
    /// The link of the store bundle that was being bought as that product, in this run or before a restart, which is
    /// then bought no longer; none for any other product.
    static std::optional<std::string> takeBundleBoughtAs(std::string_view fullId);

    /// The store delivered the bundle: its link runs.
    void PurchaseComplete();
    /// Cancelled or refused: the prices taken for it are given back.
    void PurchaseFailed();

    /// The purchaser that buys a bundle's store product.
    Ref<ShopPurchaser> shopPurchaser;

private:
    void onCreate() override;
    void onDestroy() override;
    void onLateUpdate() override;

    /// Runs the link's commands; a link read for the first time stops at its word "bundle", and remembers the bundle.
    static void runCommands(std::string_view deeplink, bool executeBundle, const Ref<Deeplink>& menu,
                            bool reportsMissingPanel);
    /// A new link forgets only the bundle word and the prices of the link before, not its store product.
    static void forgetBundleWords();
    /// Remembers what a word of a bundle says; true from the word "bundle" on.
    static bool readBundleWord(const DeeplinkCommand& command, std::string_view deeplink);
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
