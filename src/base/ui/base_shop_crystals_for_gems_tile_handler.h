#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class BaseCurrencyEffectsHandler;
class BaseShpPanelSnapHandler;
class ShopItem;
class Text;

/// One of the base shop's crystal offers: crystals for gems, at the rate of its goods unless remote configuration of
/// the base names another under the goods' name ("crystals, gems"). Short of gems, it shows the gem packs instead.
class BaseShopCrystalsForGemsTileHandler : public Component {
public:
    static void describe(Type<BaseShopCrystalsForGemsTileHandler>& type);

    void ExchangeCurrency();

    AssetRef<corvane::ShopItem> ShopItem;
    Ref<Text> CrystalsText;
    Ref<Text> GemsText;
    Ref<Text> NameText;
    Ref<corvane::BaseController> BaseController;
    Ref<BaseShpPanelSnapHandler> ShopSnapHandler;
    Ref<BaseCurrencyEffectsHandler> GemsCurrencyEffectsHandler;
    Ref<BaseCurrencyEffectsHandler> CrystalsCurrencyEffectsHandler;
    std::string AnalyticsPurchaseItemName;
    int GemsCost = 0;
    int CrystalsAmount = 0;

private:
    void onStart() override;
};

}  // namespace corvane
