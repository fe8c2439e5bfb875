/*
 * Keeps copies of templates by row id and hands them out again and again instead of creating new
 * ones. Whether a copy is free is read from its own active flag, so no list of used objects has to
 * be kept in step. Opening comes first, since adding to pools that are not open throws; add and
 * grow then both fill a pool through appendCopies, and take searches it from the front.
 */
#include "state/config/object_pools.h"

#include <fmt/format.h>

#include "engine/scene/templates.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/resetable.h"

namespace corvane {

void ObjectPools::open(const std::string& idTypeName) {
    _container = SceneObject::create("PoolContainer_" + idTypeName);
    pool.emplace();
}

// Destroys the pooled objects, whether free or in use, and leaves the pools closed until the next
// open. The record of highest places stays.
void ObjectPools::clear() {
    if (!pool) {
        Debug::LogWarning("Clearing pool that was already null, intentional?");
        return;
    }
    for (const auto& [id, copies] : *pool) {
        for (const Ref<SceneObject>& copy : copies) destroy(copy);
    }
    pool.reset();
}

void ObjectPools::add(int id, std::string_view resourcePath, int count) {
    // An id that already has a pool keeps its objects, so adding again enlarges it.
    pool.value().try_emplace(id);
    // A row may do without a template, or name one that is not there: its pool then holds nothing to take.
    if (!resourcePath.empty() && loadTemplate(resourcePath)) appendCopies(id, resourcePath, count);
}

bool ObjectPools::grow(int id, std::string_view resourcePath, int count) {
    // A count of 0 skips the copying and still reaches the warning; a negative count or an id
    // without a pool gives false.
    if (!has(id) || count < 0 || (count > 0 && !appendCopies(id, resourcePath, count))) return false;

    const Ref<GameData> hub = GameData::Instance();
    Debug::LogWarning(fmt::format(
        "IMPORTANT! Increased {} pool size to {}. Consider increasing default pool size for this type. Level {}",
        ids.nameOf(id), objects(id).size(), hub ? hub->getSessionLevel() : 0));
    return true;
}

bool ObjectPools::appendCopies(int id, std::string_view resourcePath, int count) {
    if (count < 1) return false;
    const Ref<SceneObject> original = resourcePath.empty() ? nullptr : loadTemplate(resourcePath);
    if (!original) {
        Debug::LogError(fmt::format("The pool of {} has no template at '{}'", ids.nameOf(id), resourcePath));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        // A copy is made active, so that its components are created before their first reset.
        const Ref<SceneObject> copy = instantiate(original, _container);
        if (copy) copy->setActive(false);
        pool.value()[id].push_back(copy);
    }
    return true;
}

Ref<SceneObject> ObjectPools::take(int id, bool activeOnStart) {
    const std::vector<Ref<SceneObject>>& copies = objects(id);
    const auto free = std::ranges::find_if(copies, [](const auto& copy) { return copy && !copy->isActiveSelf(); });
    if (free == copies.end()) return {};

    // Places count from 0: after the third object has been handed out this holds 2, and taking the
    // first one later leaves it at 2.
    int& highest = usedPooledObjects[id];
    highest = std::max(highest, static_cast<int>(free - copies.begin()));

    // The hooks below may grow this very pool, so `free` is not used after them.
    const Ref<SceneObject> taken = *free;
    taken->forEach<IResetable>([](IResetable& part) { part.reset(); });
    // Whoever used the object may have attached it elsewhere, so it returns to the container
    // before it is switched on.
    if (taken->parent() != _container) taken->setParent(_container);
    // If it stays switched off it still counts as free, and the next take can return the same
    // object until the caller activates or forgets it.
    taken->setActive(activeOnStart);
    return taken;
}

const std::vector<Ref<SceneObject>>& ObjectPools::objects(int id) const {
    // Gives callers a valid reference to an empty list when the id has no pool.
    static const std::vector<Ref<SceneObject>> none;
    return has(id) ? pool->at(id) : none;
}

}  // namespace corvane
