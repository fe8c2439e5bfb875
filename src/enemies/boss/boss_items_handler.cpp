/*
 * Looks up a boss's items by a linear search on their names.
 */
#include "enemies/boss/boss_items_handler.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace corvane {

void BossItemsHandler::Item::describe(Type<Item>& type) { DESCRIBE_FIELDS(type, id, item); }

void BossItemsHandler::describe(Type<BossItemsHandler>& type) { DESCRIBE_FIELDS(type, items); }

bool BossItemsHandler::HasItem(std::string_view id) const {
    return std::ranges::find(items, id, &Item::id) != items.end();
}

// When two entries share a name, the first wins. An entry whose reference is empty also gives
// none, although HasItem is true for it.
Ref<SceneObject> BossItemsHandler::GetItem(std::string_view id) const {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : found->item;
}

}  // namespace corvane
