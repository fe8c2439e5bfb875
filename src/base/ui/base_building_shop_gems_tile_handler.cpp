#include "base/ui/base_building_shop_gems_tile_handler.h"

#include "base/controller/base_controller.h"
#include "base/ui/base_currency_effects_handler.h"
#include "engine/scene/describe.h"
#include "shop/store/shop_purchaser.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {

void BaseBuildingShopGemsTileHandler::describe(Type<BaseBuildingShopGemsTileHandler>& type) {
    type.base<ShopGemsTileHandler>();
    DESCRIBE_FIELDS(type, AddCurrencyEffectsHandler);
    DESCRIBE_METHODS(type, PurchaseFailed);
}

void BaseBuildingShopGemsTileHandler::onCreate() {
    ShopGemsTileHandler::onCreate();
    if (purchaser) purchaser->OnPurchaseComplete.add(this, &BaseBuildingShopGemsTileHandler::giveTheBackKeyBackSoon);
}

void BaseBuildingShopGemsTileHandler::PurchaseFailed() { giveTheBackKeyBackSoon(); }

void BaseBuildingShopGemsTileHandler::giveTheBackKeyBackSoon() {
    callAfter(0, &BaseBuildingShopGemsTileHandler::giveTheBackKeyBack);
}

// The shop's closing is still on the stack of back actions: a step that is pushed and taken off again makes it the
// back key's action once more.
void BaseBuildingShopGemsTileHandler::giveTheBackKeyBack() {
    const Ref<AndroidBackButtonManager> back = AndroidBackButtonManager::Instance();
    if (!back) return;
    back->SetAndroidBackButton([] {});
    back->SetAndroidBackButton({});
}

void BaseBuildingShopGemsTileHandler::CompletePurchase(const StoreProduct& purchaseArgs) {
    ShopGemsTileHandler::CompletePurchase(purchaseArgs);
    const Ref<SceneObject> found = SceneObject::findByName("BaseController");
    if (const Ref<BaseController> base = found ? found->find<BaseController>() : nullptr) {
        base->UnPauseGameAfterPurchaseinBase();
        base->GemsAmountTextUpdate();
    }
    if (AddCurrencyEffectsHandler) AddCurrencyEffectsHandler->CurrencyAmountIncreased();
}

}  // namespace corvane
