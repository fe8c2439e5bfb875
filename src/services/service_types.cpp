/*
 * Registers the services' component types with the engine, among them the one
 * `ServiceScreen::open` looks for.
 */
#include "services/service_types.h"

#include "engine/scene/describe.h"
#include "services/ads/ad_placeholder.h"
#include "services/service_screen.h"
#include "services/store/product_catalog.h"

namespace corvane {

void registerServiceTypes() { registerTypes<ServiceScreen, AdPlaceholder, ProductCatalog>(); }

}  // namespace corvane
