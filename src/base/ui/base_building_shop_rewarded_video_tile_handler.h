#pragma once

#include "shop/screen/shop_rewarded_video_tile_handler.h"

namespace corvane {

class BaseController;
class BaseCurrencyEffectsHandler;

/// The free gems or coins of the base's own shop: the main shop's daily claim and its video, paid as the base's own
/// currency and shown on its bar.
class BaseBuildingShopRewardedVideoTileHandler : public ShopRewardedVideoTileHandler {
public:
    static void describe(Type<BaseBuildingShopRewardedVideoTileHandler>& type);

    void ClaimButtonClicked() override;
    /// Pays only for a video watched to its reward.
    void OnRewardedVideoClosed(bool successful, const Ref<BaseController>& BC);

    Ref<BaseCurrencyEffectsHandler> AddCurrencyEffectsHandler;

private:
    void grant(const Ref<BaseController>& BC);
};

}  // namespace corvane
