#include "base/base_types.h"

#include "base/model/base_building_config.h"

namespace corvane {

void registerBaseTypes() { registerTypes<BaseBuildingConfig>(); }

}  // namespace corvane
