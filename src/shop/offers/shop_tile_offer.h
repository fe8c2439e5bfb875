#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class RenderedToTextureObjectHandler;
class Shop3DOfferUIHandler;
class ShopPurchaser;
class Text;

/// The base of a shop tile that sells one offer through the store: it ties the tile to its purchaser, covers the
/// screen while a purchase runs, keeps the price on the buy button and hands a loaded 3D picture its goods.
class ShopTileOffer : public Component {
public:
    static constexpr std::int64_t kDefaultDuration = 86400;

    static void describe(Type<ShopTileOffer>& type);

    /// Once the store is ready.
    void initialize();
    void activateFade();
    void deactivateFade();
    void ShowLoadingIndicator();
    /// The store manager's popup that the shop is not ready.
    void InformAboutAccountIssue();
    /// The time-left label shows only while the offer has a limit.
    void ShouldShowTimeLeftLabel();
    /// Gives a picture that has spawn points the goods of the offer on show.
    void OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject);

    /// Fills the buy label with the store's price, trying six times half a second apart.
    virtual Routine UpdateOfferCost();

    virtual void OnEnableAction() = 0;
    virtual void DiscardOldOffer() = 0;
    virtual void initializeSetRestoreOff() = 0;
    virtual void SetTimestampIfZero() = 0;
    /// May replace the day that the start gives `Duration`.
    virtual void SetDuration() = 0;
    virtual void ChangeDisplayedOffer() = 0;
    virtual bool IsNotificationActive() = 0;

    const std::optional<ShopOffer>& DisplayedOffer() const { return displayedOffer; }
    bool IsInitialized() const { return isInitialized; }

    Ref<Text> HeaderText;
    Ref<Text> TimeLeftText;
    Ref<Text> BuyNowForText;
    Ref<ShopPurchaser> activePurchaser;
    /// Shown by the tile when the offer has a 3D picture.
    Ref<SceneObject> WelcomeOfferUIObject;
    Ref<corvane::RenderedToTextureObjectHandler> RenderedToTextureObjectHandler;
    Ref<corvane::Shop3DOfferUIHandler> Shop3DOfferUIHandler;
    /// Optional.
    Ref<SceneObject> LoadingIndicator;
    /// Where the tile goes while it is hidden.
    Ref<SceneObject> ParentForInactiveState;
    /// How long the offer lasts, in seconds; -1 for no limit. A day at every start, until `SetDuration` says more.
    std::int64_t Duration = kDefaultDuration;

protected:
    void onStart() override;
    void onEnable() override { OnEnableAction(); }

    std::optional<ShopOffer> displayedOffer;
    bool isInitialized = false;
};

/// The full-screen fade, shown while a purchase runs; nothing without a fade manager.
void showPurchaseFade(bool on);
/// Gives a loaded offer picture the goods of the offer on show. A listener with an indicator stops listening and
/// hides it.
void finishOfferPicture(Ref<SceneObject> loadedObject, const std::optional<ShopOffer>& offer,
                        Ref<SceneObject> loadingIndicator, RenderedToTextureObjectHandler& view,
                        const Tracked& listener);

/// The store's price on a buy label: "BUY_NOW_FOR" with the price, else "BUY_BUTTON" while the store has none, asked
/// six times half a second of real time apart. The product is the one given when it starts.
Routine fillBuyLabel(Ref<Text> label, std::string productSuffix);
/// The same, for the product that `productSuffix` names at each try; when it names none, the label is left as it is.
Routine fillBuyLabel(Ref<Text> label, std::function<std::optional<std::string>()> productSuffix);
/// The same, for the offer on show at each try, which a new offer may have replaced. `shown` is the tile's own, and
/// outlives the routine.
Routine fillBuyLabelOfShownOffer(Ref<Text> label, const std::optional<ShopOffer>& shown);

}  // namespace corvane
