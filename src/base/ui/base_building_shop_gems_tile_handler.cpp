/*
 * Runs the main shop's purchase first, so that the gem text is refreshed only after that step has
 * run. The controller is looked up by object name on each purchase, so the tile holds no reference
 * to a base that may not be present.
 */
#include "base/ui/base_building_shop_gems_tile_handler.h"

#include "base/controller/base_controller.h"
#include "base/ui/base_currency_effects_handler.h"
#include "engine/scene/describe.h"

namespace corvane {

void BaseBuildingShopGemsTileHandler::describe(Type<BaseBuildingShopGemsTileHandler>& type) {
    type.base<ShopGemsTileHandler>();
    DESCRIBE_FIELDS(type, AddCurrencyEffectsHandler);
}

void BaseBuildingShopGemsTileHandler::CompletePurchase(const StoreProduct& purchaseArgs) {
    ShopGemsTileHandler::CompletePurchase(purchaseArgs);
    const Ref<SceneObject> found = SceneObject::findByName("BaseController");
    // Without a controller in the scene the purchase still completes, and just the base's own
    // refresh is left out.
    if (const Ref<BaseController> base = found ? found->find<BaseController>() : nullptr) {
        base->UnPauseGameAfterPurchaseinBase();
        base->GemsAmountTextUpdate();
    }
    if (AddCurrencyEffectsHandler) AddCurrencyEffectsHandler->CurrencyAmountIncreased();
}

}  // namespace corvane
