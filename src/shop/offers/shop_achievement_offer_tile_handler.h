#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/offers/shop_tile_offer.h"

namespace corvane {

class NotificationCounter;
class UiRect;

/// The shop's tile of the achievement offer on display, which a player's achievement unlocked for a day. It slides
/// into the tile row, pushing the tiles after it aside, while there is such an offer, and out of it when there is none.
class ShopAchievementOfferTileHandler : public ShopTileOffer {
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

    bool IsHidden() const { return isHidden; }

private:
    /// Between the tile and the next.
    static constexpr float kTileSpacing = 50;

    void onUpdate() override;

    // The enabler chooses the offer, and the tile has no period of its own.
    void OnEnableAction() override {}
    void DiscardOldOffer() override {}
    void initializeSetRestoreOff() override {}
    void SetTimestampIfZero() override {}
    void SetDuration() override;
    void ChangeDisplayedOffer() override {}
    bool IsNotificationActive() override { return false; }

    /// The buy label, once the tile is in view.
    void startBuyLabel();
    /// Moves the tile to `parent`, and the tiles after it by `shift`.
    void slide(Ref<SceneObject> parent, float shift);
    /// The offer is over, bought or run out.
    void endOffer();

    Ref<UiRect> ScrollContent;
    std::vector<Ref<UiRect>> ElementsToMove;
    Ref<corvane::NotificationCounter> NotificationCounter;
    Ref<SceneObject> ParentForActiveState;

    bool isHidden = false;
    bool updateCoroutineWasNotStarted = false;
    RoutineHandle buyLabel;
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
