#pragma once

#include "engine/scene/component.h"
#include "shop/store/shop_offer.h"

namespace corvane {

class Shop3DOfferUIHandler;

/// The popup with which the menu greets a subscriber whose claim is open: it shows the subscription's goods, and the
/// claim button and the back key both claim them.
class SubscriptionPopupHandler : public Component {
public:
    static void describe(Type<SubscriptionPopupHandler>& type);

    void ClaimItems();
    void ClosePopup();

private:
    void onEnable() override;

    Ref<Shop3DOfferUIHandler> TextHandler;
    ShopOffer offer;
};

}  // namespace corvane
