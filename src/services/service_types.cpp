#include "services/service_types.h"

#include "engine/scene/describe.h"
#include "services/ads/ad_placeholder.h"
#include "services/service_screen.h"

namespace corvane {

void registerServiceTypes() { registerTypes<ServiceScreen, AdPlaceholder>(); }

}  // namespace corvane
