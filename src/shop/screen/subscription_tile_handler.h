#pragma once

#include <vector>

#include "shop/offers/shop_tile_offer.h"

namespace corvane {

class DelayedButton;
class DisableableButton;
class LightweightMaskTimer;
class NotificationCounter;
class Text;
class UiRect;

/// The shop's tile of the subscription. It sells the subscription with the store's terms under it, and once the store
/// reports the player subscribed it becomes a claim button that counts down to the next claim.
class SubscriptionTileHandler : public ShopTileOffer {
public:
    static void describe(Type<SubscriptionTileHandler>& type);

    void ButtonBuyClicked();
    /// Bound to the purchaser's completion.
    void SpecialOfferPurchaseCompleted();
    /// Bound to the claim button.
    void ClaimSubscriptionReward();

    bool IsSubscribed() const { return isSubscribed; }
    bool CanBeClaimed() const { return canBeClaimed; }

protected:
    void OnEnableAction() override;
    void DiscardOldOffer() override {}
    void initializeSetRestoreOff() override {}
    Routine UpdateOfferCost() override;
    void SetTimestampIfZero() override {}
    void SetDuration() override { Duration = -1; }
    void ChangeDisplayedOffer() override;
    bool IsNotificationActive() override { return false; }

private:
    /// Between the tile and the next.
    static constexpr float kTileSpacing = 10;
    static constexpr float kRefreshSeconds = 1;
    static constexpr int kTrialDays = 3;

    void InitButtons();
    void Hide();
    void SetPurchasedSourceToShopItems();
    void SetPurchaser();
    Routine SetSubscriptionInformation();
    void MoveOtherShopElements();
    float getTileWidth() const;
    void DisableFade();
    void SwitchButtons(bool subscribed);
    void CheckIsSubscribed();
    Routine updateApperanceCoroutine();
    void updateClaimButtonApperance();
    void DisableAdsIfSubscriptionCancelledInTrialPeriod();
    /// Shows the subscribed look: the claim button in place of the buy button.
    bool showsSubscribedLook() const;

    Ref<corvane::NotificationCounter> NotificationCounter;
    Ref<UiRect> ScrollContent;
    std::vector<Ref<UiRect>> ElementsToMove;
    Ref<DelayedButton> claimButton;
    Ref<Text> AvailableInText, claimText;
    Ref<corvane::LightweightMaskTimer> LightweightMaskTimer;
    /// Shows the subscribed look without a subscription, for testing.
    bool debugSubscribe = false;
    Ref<Text> subscriptionInformation;

    bool canBeClaimed = false;
    bool isEnabledRemotely = true;
    bool isSubscribed = false;
    Ref<DisableableButton> claim, purchase;
};

}  // namespace corvane
