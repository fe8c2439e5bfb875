#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// The things that a boss carries, by name, for its actions to use.
class BossItemsHandler : public Component {
public:
    struct Item {
        static void describe(Type<Item>& type);

        std::string id;
        Ref<SceneObject> item;
    };

    static void describe(Type<BossItemsHandler>& type);

    bool HasItem(std::string_view id) const;
    /// None when it has no such item.
    Ref<SceneObject> GetItem(std::string_view id) const;

private:
    std::vector<Item> items;
};

}  // namespace corvane
