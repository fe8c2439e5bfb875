#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

struct ShopOffer;

/// A model that an offer's picture can show for goods of that asset name.
struct Shop3DOfferElement {
    static void describe(Type<Shop3DOfferElement>& type);

    /// The goods' asset name.
    std::string Name;
    std::string PrefabPath;
    float Scale = 1;
};

/// On the root of an offer's 3D picture: places one model per goods item, the n-th under the n-th spawn point.
class Shop3dOfferPrefabsInitializer : public Component {
public:
    static void describe(Type<Shop3dOfferPrefabsInitializer>& type);

    /// Goods without a model of their name leave their spawn point empty.
    void SetOffer(const ShopOffer& offer);

    std::vector<Shop3DOfferElement> Offer3DElements;
    std::vector<Ref<SceneObject>> SpawnPoints;
};

}  // namespace corvane
