/*
 * Shows the name and gem cost of one configured chest whenever the tile is enabled, and hands that
 * chest to the details panel on a tap.
 */
#include "shop/screen/shop_special_chest_tile_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"

namespace corvane {

void ShopSpecialChestTileHandler::describe(Type<ShopSpecialChestTileHandler>& type) {
    DESCRIBE_FIELDS(type, ChestDetailsPanel, ChestConfig, HeaderText, GemCostText);
    DESCRIBE_METHODS(type, ShowDetailsButtonClicked);
}

void ShopSpecialChestTileHandler::onEnable() {
    HeaderText->setText(Localizer::text(ChestConfig->ChestName));
    GemCostText->setText(formatText("{0} ", ChestConfig->GemsCost));
}

void ShopSpecialChestTileHandler::ShowDetailsButtonClicked() {
    // Set before the panel is activated, so that the panel does not come up with the chest of an
    // earlier tap.
    ChestDetailsPanel->ChestConfig = ChestConfig;
    ChestDetailsPanel->object().setActive(true);
    // The unlocalized name is sent, so the event does not vary with the player's language.
    AnalyticsManager::SendEvent("shop_clickChestDetails",
                                AnalyticsEventBuilder().AddParam("chestName", ChestConfig->ChestName));
}

}  // namespace corvane
