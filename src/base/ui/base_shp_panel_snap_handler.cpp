/*
 * Puts the panel back to its start each time it is enabled, and slides it sideways so that a
 * section's first element comes to where the crystals' first element sits at rest. Both paths
 * settle the layout first, because positions read from an unsettled layout would be stale.
 */
#include "base/ui/base_shp_panel_snap_handler.h"

#include "base/controller/base_controller.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "shop/store/shop_manager.h"

namespace corvane {

void BaseShpPanelSnapHandler::describe(Type<BaseShpPanelSnapHandler>& type) {
    DESCRIBE_FIELDS(type, BaseController, scrollRect, BlackBackgroundClickable, contentPanel, CrystalsFirstElement,
                    GemsFirstElement);
    DESCRIBE_METHODS(type, SnapTo);
}

void BaseShpPanelSnapHandler::onEnable() {
    Ui::settleLayout();
    if (contentPanel) {
        // Stopped before the reset, since a glide still running would overwrite the position with
        // its next step.
        tween(contentPanel).stop();
        contentPanel->setAnchoredPosition({0, 0});
    }
    if (BlackBackgroundClickable) {
        const bool opaque = BaseController && BaseController->GetGemsShopBackgroundFullBlack();
        BlackBackgroundClickable->setColor(BlackBackgroundClickable->color().withAlpha(opaque ? 1 : kDimmerAlpha));
    }
    if (const Ref<ShopManager> shop = ShopManager::Instance(); shop && !shop->IsInitialized())
        shop->ForceShopInitialize();
}

void BaseShpPanelSnapHandler::SnapTo(int Section) {
    const Ref<SceneObject> element = Section == kCrystalsSection ? CrystalsFirstElement
                                     : Section == kGemsSection   ? GemsFirstElement
                                                                 : nullptr;
    if (!element || !CrystalsFirstElement || !contentPanel || !scrollRect) return;
    Ui::settleLayout();
    const SceneObject& view = scrollRect->object();
    // Both points are taken in the scroll view's space, so their difference doesn't depend on how
    // far the panel has already moved. With the crystals at x = 100 and the gems at x = 900 the
    // target is -800; for the crystals it is 0.
    const float targetX = -(view.toLocal(element->position()) - view.toLocal(CrystalsFirstElement->position())).x;
    tween(contentPanel)
        .value(contentPanel->anchoredPosition(), Vec2{targetX, 0}, {this, &BaseShpPanelSnapHandler::MoveGuiElement})
        .seconds(kSnapSeconds)
        .ease(Ease::OutSine);
}

void BaseShpPanelSnapHandler::MoveGuiElement(Vec2 position) {
    if (contentPanel) contentPanel->setAnchoredPosition(position);
}

}  // namespace corvane
