/*
 * Translates the two product enums to the texts that store ids are made of, and such texts back to
 * a suffix.
 */
#include "shop/store/product_ids.h"

#include "engine/core/text.h"
#include "shop/store/shop_manager.h"

namespace corvane {

std::string suffixText(suffix value) {
    return value == suffix::subscription ? std::string(kSubscriptionSuffix) : enumName(value);
}

std::optional<suffix> suffixOf(std::string_view text) {
    const std::string lower = toLower(text);
    // The dotted text is not an enumerator's name, so it is matched before parseEnum.
    if (lower == kSubscriptionSuffix) return suffix::subscription;
    return parseEnum<suffix>(lower);
}

std::optional<std::string> productIdOf(ProductList entry) {
    switch (entry) {
        case ProductList::NONE: return "none";
        case ProductList::SOFFER_1:
        case ProductList::SPECIALOFFER:
        case ProductList::SPECIALOFFER_1: return std::nullopt;
        // This id has a zero that the entry's name lacks; CARDS_OFF_2 takes the default and ends
        // in "cards_off_2".
        case ProductList::CARDS_OFF_1: return ShopManager::GetProductIdPrefix() + "cards_off_01";
        case ProductList::SUBSCRIPTION: return ShopManager::GetProductIdPrefix() + std::string(kSubscriptionSuffix);
        default: return ShopManager::GetProductIdPrefix() + toLower(enumName(entry));
    }
}

}  // namespace corvane
