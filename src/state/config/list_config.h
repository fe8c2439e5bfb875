#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/describe.h"
#include "state/config/object_pools.h"
#include "state/console_command_manager.h"
#include "state/debug.h"
#include "state/persistent.h"

namespace corvane {

/// What every row of a config table has. A row with more fields starts its `describe` with
/// `type.base<IListItem<T>>()`.
template <class T>
struct IListItem {
    static void describe(Type<IListItem>& type) {
        DESCRIBE_FIELDS(type, name, id, resourcePath, poolSize, initialPoolSize);
    }

    std::string name;
    T id{};
    /// The template that the row's pool holds copies of; may be empty.
    std::string resourcePath;
    int poolSize = 0;
    /// What features that add the pool on demand copy into `poolSize` first.
    int initialPoolSize = 0;
};

/// A designer's table of rows `K` keyed by the enum `T`, which lives for the run and can pool its rows' templates.
/// A table is a subclass, `class ColorConfig : public ListConfig<ColorSpecs, ColorIds> {};`, used through static calls.
/// While it is missing from the scene they log an error and give nothing.
template <class K, class T>
class ListConfig : public Persistent<ListConfig<K, T>> {
public:
    static void describe(Type<ListConfig>& type) { DESCRIBE_FIELDS(type, specs, defaultId, preventPoolIncrease); }

    static Ref<ListConfig> getInstance() {
        const Ref<ListConfig> table = ListConfig::Instance();
        if (!table) Debug::LogError("No config added to the scene!");
        return table;
    }

    static std::span<K> getSpecsList() {
        const Ref<ListConfig> table = getInstance();
        return table ? std::span<K>(table->specs) : std::span<K>();
    }
    /// The first row with that id, or null. Rows stay where they are for the run, unless the table is sorted.
    static K* getSpecs(T id) { return findRow(id, &K::id); }
    /// -1 when no row has the id.
    static int getIndex(T id) {
        const K* row = getSpecs(id);
        return row ? static_cast<int>(row - getSpecsList().data()) : -1;
    }

    /// Both give `defaultId` when no row matches.
    static T getIdByName(std::string_view name) { return idOrDefault(findRow(name, &K::name)); }
    static T getIdByStringId(std::string_view id) {
        const std::optional<T> parsed = parseEnum<T>(id);
        return idOrDefault(parsed ? getSpecs(*parsed) : nullptr);
    }

    static Ref<SceneObject> loadPrefab(const K& row) {
        return row.resourcePath.empty() ? nullptr : loadTemplate(row.resourcePath);
    }

    /// Makes the pools of all rows afresh, in the active scene.
    static void createPools() {
        createPoolsWhere([](T) { return true; });
    }
    static void createPools(const std::vector<T>& ids) {
        createPoolsWhere([&](T id) { return std::ranges::find(ids, id) != ids.end(); });
    }

    static bool PoolExists(const K& row) {
        const Ref<ListConfig> table = getInstance();
        return table && table->pools.has(key(row.id));
    }

    /// Makes the row's pool, or grows it by `poolSize`.
    static void AddNewElementsToPool(const K& row) {
        const Ref<ListConfig> table = getInstance();
        if (!table) return;
        if (!table->pools.isOpen()) {
            createPools({row.id});
        } else if (PoolExists(row)) {
            table->increasePool(row.id, row.poolSize);
        } else {
            table->pools.add(key(row.id), row.resourcePath, row.poolSize);
        }
    }

    /// A free object, reset; none when the id has no pool. Switch it off to give it back.
    /// When the pool had to grow, the object comes active whatever was asked.
    static Ref<SceneObject> getFromPool(T id, bool activeOnStart = true) {
        const Ref<ListConfig> table = getInstance();
        if (!table || !table->pools.has(key(id))) return {};
        if (const Ref<SceneObject> free = table->pools.take(key(id), activeOnStart)) return free;
        if (table->preventPoolIncrease || !table->increasePool(id, kPoolGrowth)) return {};
        return table->pools.take(key(id), true);
    }

    /// A free object, switched off, that is the caller's for good: the pool never hands it out again.
    static Ref<SceneObject> removeFromPool(T id) {
        const Ref<SceneObject> taken = getFromPool(id, false);
        if (!taken) return {};
        taken->setActive(false);
        getInstance()->pools.forget(key(id), taken);
        return taken;
    }

    static void clearPools() {
        if (const Ref<ListConfig> table = getInstance()) table->pools.clear();
    }
    /// For a fresh start, which finds no pools when nothing has made them since the last one, nor a table in a scene
    /// that needs none.
    static void clearOpenPools() {
        const Ref<ListConfig> table = ListConfig::Instance();
        if (table && table->pools.isOpen()) table->pools.clear();
    }

    /// Makes the id's pool hold at least `count` objects, for a burst that is known in advance. Unlike growing on
    /// demand this says nothing, since it is no sign of a default size that is too small.
    static void reservePool(T id, int count) {
        const Ref<ListConfig> table = getInstance();
        const K* row = getSpecs(id);
        if (!table || !row || !table->pools.has(key(id))) return;
        const int missing = count - static_cast<int>(table->pools.objects(key(id)).size());
        if (missing > 0) table->pools.add(key(id), row->resourcePath, missing);
    }

    /// False when the id has no pool or its row no template.
    bool increasePool(T id, int nrOfAddedElements) {
        const K* row = getSpecs(id);
        return row && pools.grow(key(id), row->resourcePath, nrOfAddedElements);
    }

    void sortSpecsArray() { std::ranges::stable_sort(specs, &sortByName); }

    /// The developer command of the table. It shows nothing of how much of each pool has been needed.
    void getDic() const {}

protected:
    /// Every object of a row's pool, free or not.
    const std::vector<Ref<SceneObject>>& pooledObjects(T id) const { return pools.objects(key(id)); }

    std::vector<K> specs;

private:
    static constexpr int kPoolGrowth = 5;

    static int key(T id) { return static_cast<int>(id); }
    static bool sortByName(const K& a, const K& b) { return a.name < b.name; }

    template <class Value, class Member>
    static K* findRow(const Value& value, Member member) {
        for (K& row : getSpecsList()) {
            if (row.*member == value) return &row;
        }
        return nullptr;
    }

    static T idOrDefault(const K* row) {
        if (row) return row->id;
        const Ref<ListConfig> table = ListConfig::Instance();
        return table ? table->defaultId : T{};
    }

    template <class Filter>
    static void createPoolsWhere(Filter isWanted) {
        const Ref<ListConfig> table = getInstance();
        if (!table) return;
        table->pools.open(typeName<T>());
        ConsoleCommandManager::RegisterConsoleCommand("dic" + typeName<T>(), {table, &ListConfig::getDic},
                                                      "Development purpose");
        for (const K& row : table->specs) {
            if (row.poolSize > 0 && isWanted(row.id)) table->pools.add(key(row.id), row.resourcePath, row.poolSize);
        }
    }

    T defaultId{};
    bool preventPoolIncrease = false;
    ObjectPools pools{enumTable<T>()};
};

}  // namespace corvane
