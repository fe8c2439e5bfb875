/*
 * Builds a chest's resource path by appending its name to a configurable folder, so the folder
 * text must end with its slash.
 */
#include "rewards/chests/chests_config.h"

#include "engine/scene/describe.h"

namespace corvane {

void ChestsConfig::describe(Type<ChestsConfig>& type) { DESCRIBE_FIELDS(type, pathToChestsFolder); }

AssetRef<TokenCurrencyChest> ChestsConfig::GetChest(std::string_view chestName) const {
    if (chestName.empty()) return {};
    return Resources::load<TokenCurrencyChest>(pathToChestsFolder + std::string(chestName));
}

}  // namespace corvane
