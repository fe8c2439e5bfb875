#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "state/game_currency.h"

namespace corvane {

class ChestDetailsPanelHandler;
class ChestOpeningPanelHandler;
class ScrollToObjectHandler;
class UiRect;

/// The menu's shop: a row of tiles that other screens can open at a given tile. It holds the panel that opens the
/// chests the shop sells, and hides the notice about interstitials from players who have paid.
class ShopPanelHandler : public Component {
public:
    using StoreEvents = Event<>;

    static void describe(Type<ShopPanelHandler>& type);

    void ShouldHideInterstitialClosingInfo();
    static void SendEventEnterStore();
    void OpenShop(Ref<UiRect> rectToScroll);
    /// Only coins and gems have a tile to go to.
    void OpenShop(GameCurrency currencyToScroll);
    void CloseChestDetailsIfOpened();

    Ref<ChestOpeningPanelHandler> chestOpeningPanel;
    /// Raised at each visit.
    StoreEvents StoreShown;

private:
    void onEnable() override;
    void onDisable() override;

    Ref<ScrollToObjectHandler> scrollHandler;
    Ref<UiRect> coinsTile, hcTile;
    Ref<ChestDetailsPanelHandler> chestDetailsPanel;
    Ref<SceneObject> interstitialDisablingInfo;
};

}  // namespace corvane
