#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "services/store/store_service.h"

namespace corvane {

/// One product: what the game asks the store to sell, and the listing that the local store gives it.
struct CatalogItem {
    static void describe(Type<CatalogItem>& description);

    /// With or without the game's prefix.
    std::string id;
    ProductType type = ProductType::Consumable;
    /// In US dollars. A product without a price is not on sale.
    double price = 0;
    std::string title;
};

/// The products of the game, Config/ProductCatalog.
class ProductCatalog : public Asset {
public:
    static void describe(Type<ProductCatalog>& type);
    static AssetRef<ProductCatalog> load();

    /// By the whole id, or by its end after a dot.
    const CatalogItem* find(std::string_view id) const;

    std::vector<CatalogItem> products;
};

}  // namespace corvane
