#pragma once

#include "state/config/list_config.h"
#include "state/config/pool_ids.h"

namespace corvane {

struct PoolSpecs : IListItem<PoolIds> {};

/// The table of pooled effects, projectiles and pickups.
class PoolConfig : public ListConfig<PoolSpecs, PoolIds> {};

}  // namespace corvane
