/*
 * Fills an offer's 3D picture by matching the asset name of each goods item to a configured
 * element, whose template is then instantiated under a spawn point and scaled evenly.
 */
#include "shop/offers/shop_3d_offer_prefabs_initializer.h"

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_offer.h"
#include "state/debug.h"

namespace corvane {

void Shop3DOfferElement::describe(Type<Shop3DOfferElement>& type) { DESCRIBE_FIELDS(type, Name, PrefabPath, Scale); }

void Shop3dOfferPrefabsInitializer::describe(Type<Shop3dOfferPrefabsInitializer>& type) {
    DESCRIBE_FIELDS(type, Offer3DElements, SpawnPoints);
}

void Shop3dOfferPrefabsInitializer::SetOffer(const ShopOffer& offer) {
    // The index counts skipped goods as well: if the second of three goods has no model, the other
    // two stand at points 0 and 2.
    for (std::size_t index = 0; index < offer.ShopItems.size(); ++index) {
        const AssetRef<ShopItem>& goods = offer.ShopItems[index];
        if (!goods) continue;
        const Shop3DOfferElement* element = findBy(Offer3DElements, &Shop3DOfferElement::Name, goods->name());
        if (!element) continue;
        // Checked after the lookup, so goods without a model are not reported for lacking a place.
        if (index >= SpawnPoints.size()) {
            Debug::LogError(formatText("The offer picture {0} has no place for goods {1}", object().name(), index));
            continue;
        }
        const Ref<SceneObject> model = instantiate(loadTemplate(element->PrefabPath), SpawnPoints[index]);
        model->setLocalScale(Vec3(element->Scale, element->Scale, element->Scale));
    }
}

}  // namespace corvane
