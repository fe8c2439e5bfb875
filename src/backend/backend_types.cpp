/*
 * Registers the backend's three engine types in one call, so the caller needs none of their
 * headers.
 */
#include "backend/backend_types.h"

#include "backend/client/configurable_sdk_settings.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"

namespace corvane {

void registerBackendTypes() { registerTypes<ConfigurableSDKSettings, KVELManager, SocialSDK>(); }

}  // namespace corvane
