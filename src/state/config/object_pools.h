#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// The pools of one config table, by row id: the part of `ListConfig` that does not depend on its types.
/// An object is free while it is switched off.
class ObjectPools {
public:
    explicit ObjectPools(const EnumTable& rowIds) : ids(rowIds) {}

    /// Starts with no pools under a new container. Objects pooled before are forgotten, not destroyed.
    void open(const std::string& idTypeName);
    void clear();
    bool isOpen() const { return pool.has_value(); }
    bool has(int id) const { return pool && pool->contains(id); }

    void add(int id, std::string_view resourcePath, int count);
    /// Warns, so that a designer sees which pool is too small, even when it grows by none. False when the row has no
    /// template for the new objects.
    bool grow(int id, std::string_view resourcePath, int count);

    /// The first free object, reset; none when all are in use.
    Ref<SceneObject> take(int id, bool activeOnStart);
    void forget(int id, Ref<SceneObject> object) { std::erase(pool.value()[id], object); }

    const std::vector<Ref<SceneObject>>& objects(int id) const;
    /// For each id that has been used, the highest place in its pool that was ever handed out.
    const std::map<int, int>& highestUsed() const { return usedPooledObjects; }

private:
    bool appendCopies(int id, std::string_view resourcePath, int count);

    const EnumTable& ids;
    std::optional<std::map<int, std::vector<Ref<SceneObject>>>> pool;
    std::map<int, int> usedPooledObjects;
    Ref<SceneObject> _container;
};

}  // namespace corvane
