#pragma once

#include "state/config/list_config.h"
#include "state/config/pool_ids.h"

namespace corvane {

struct PoolSpecs : IListItem<PoolIds> {};

/// The table of pooled effects, projectiles and pickups.
class PoolConfig : public ListConfig<PoolSpecs, PoolIds> {
public:
    /// For what only some missions need: makes the id's pool, or grows it, by the row's `initialPoolSize`.
    static void addOnDemand(PoolIds id) {
        PoolSpecs* row = getSpecs(id);
        if (!row) return Debug::LogError("The pool table has no row " + enumName(id));
        row->poolSize = row->initialPoolSize;
        AddNewElementsToPool(*row);
    }
};

}  // namespace corvane
