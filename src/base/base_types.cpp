#include "base/base_types.h"

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_slot_activity_handler.h"

namespace corvane {

void registerBaseTypes() { registerTypes<BaseBuildingConfig, BaseController, BaseSlotActivityHandler>(); }

}  // namespace corvane
