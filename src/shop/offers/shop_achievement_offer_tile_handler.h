#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class NotificationCounter;
class RenderedToTextureObjectHandler;
class Shop3DOfferUIHandler;
class ShopPurchaser;
class Text;
class UiRect;

/// The shop's tile of the achievement offer on display, which a player's achievement unlocked for a day. It slides
/// into the tile row, pushing the tiles after it aside, while there is such an offer, and out of it when there is none.
/// An offer that ended leaves the tile's object switched off until the scene is loaded again.
class ShopAchievementOfferTileHandler : public Component {
public:
    static void describe(Type<ShopAchievementOfferTileHandler>& type);

    /// Slides the tile in, when it is out, and shows the offer of that remote resource.
    void Show(const std::string& offerName);
    void Hide();
    void UpdateDisplayedOffer(const std::string& offerName);
    float getTileWidth() const;
    std::int64_t getOfferSecondsRemaining() const;
    void ButtonBuyClicked();
    /// Bound to the purchaser's completion.
    void AchievementOfferPurchaseCompleted();

    void activateFade();
    void deactivateFade();
    void ShowLoadingIndicator();
    void OnLoading3DObjectCompleted(Ref<SceneObject> loadedObject);
    /// The store manager's popup that the shop is not ready.
    void InformAboutAccountIssue();
    /// Fills the buy label with the store's price of the offer on show, trying six times half a second apart.
    Routine updateOfferCost();

    const std::optional<ShopOffer>& DisplayedOffer() const { return displayedOffer; }
    bool IsHidden() const { return isHidden; }

private:
    /// Between the tile and the next.
    static constexpr float kTileSpacing = 50;

    void onStart() override;
    void onUpdate() override;

    /// Moves the tile to `parent`, and the tiles after it by `shift`.
    void slide(Ref<SceneObject> parent, float shift);
    /// The offer is over, bought or run out.
    void endOffer();

    Ref<Text> HeaderText;
    Ref<Text> TimeLeftText;
    Ref<UiRect> ScrollContent;
    std::vector<Ref<UiRect>> ElementsToMove;
    Ref<corvane::NotificationCounter> NotificationCounter;
    /// In seconds; the remote configuration may say otherwise at the start.
    std::int64_t AchievementOfferDuration = 86400;
    Ref<corvane::RenderedToTextureObjectHandler> RenderedToTextureObjectHandler;
    Ref<corvane::Shop3DOfferUIHandler> Shop3DOfferUIHandler;
    Ref<Text> BuyNowForText;
    Ref<SceneObject> ParentForActiveState;
    Ref<SceneObject> ParentForInactiveState;
    /// Optional.
    Ref<SceneObject> LoadingIndicator;
    Ref<ShopPurchaser> activePurchaser;

    std::optional<ShopOffer> displayedOffer;
    bool isHidden = false;
    bool updateCoroutineWasNotStarted = false;
};

/// Shows the achievement offer tile whenever the shop screen opens, with the offer on display, or hides it.
class ShopAchievementTileEnabler : public Component {
public:
    static void describe(Type<ShopAchievementTileEnabler>& type);

private:
    void onEnable() override;

    Ref<ShopAchievementOfferTileHandler> ShopAchievementTile;
};

}  // namespace corvane
