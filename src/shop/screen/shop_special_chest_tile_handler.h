#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class ChestDetailsPanelHandler;
class Text;
class TokenCurrencyChest;

/// A chest with its name and price in gems. The details panel that it opens sells it.
class ShopSpecialChestTileHandler : public Component {
public:
    static void describe(Type<ShopSpecialChestTileHandler>& type);

    void ShowDetailsButtonClicked();

private:
    void onEnable() override;

    Ref<ChestDetailsPanelHandler> ChestDetailsPanel;
    AssetRef<TokenCurrencyChest> ChestConfig;
    Ref<Text> HeaderText, GemCostText;
};

}  // namespace corvane
