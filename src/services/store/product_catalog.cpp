/*
 * Describes the catalogue's fields for loading, and finds the entry whose price and title the
 * local store lists.
 */
#include "services/store/product_catalog.h"

#include "engine/data/resources.h"
#include "engine/scene/describe.h"

namespace corvane {

void CatalogItem::describe(Type<CatalogItem>& description) { DESCRIBE_FIELDS(description, id, type, price, title); }

void ProductCatalog::describe(Type<ProductCatalog>& type) { DESCRIBE_FIELDS(type, products); }

AssetRef<ProductCatalog> ProductCatalog::load() { return Resources::load<ProductCatalog>("Config/ProductCatalog"); }

const CatalogItem* ProductCatalog::find(std::string_view id) const {
    for (const CatalogItem& item : products) {
        // The longer-than check keeps the dot's index from wrapping below zero: "app.coins"
        // matches the item "coins", "appcoins" does not.
        const bool endsWithIt =
            id.size() > item.id.size() && id.ends_with(item.id) && id[id.size() - item.id.size() - 1] == '.';
        // The first match in list order wins, whole or by its end.
        if (item.id == id || endsWithIt) return &item;
    }
    return nullptr;
}

}  // namespace corvane
