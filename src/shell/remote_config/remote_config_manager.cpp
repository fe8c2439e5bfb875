/*
 * Fills a map of remote resources once the download reports back, and answers the static reads
 * from it. On creation the bundled defaults go to the service first, then the fetch starts, and
 * its callback rebuilds the map. Reads go through `getResource`, whose null, for a missing manager
 * or an unknown id, becomes the caller's default or a count of 0.
 */
#include "shell/remote_config/remote_config_manager.h"

#include <algorithm>

#include "backend/game/kvel_manager.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/scene/describe.h"
#include "services/remote_config/remote_config_service.h"
#include "services/services.h"

namespace corvane {
namespace {

// Room set aside in advance, not a limit.
constexpr std::size_t kExpectedResources = 250;
constexpr const char* kTier1Countries =
    "SG,US,DE,JP,AE,SA,BE,FR,IE,AT,AU,NZ,CH,NL,CA,IT,NO,DK,FI,IL,HK,SE,GB,KR,LU,MO,IS,QA,SM,LI,MC,BM,KY,ES";

}  // namespace

void RemoteConfigManager::describe(Type<RemoteConfigManager>& type) { DESCRIBE_FIELDS(type, defaultsValuesJsonFile); }

void RemoteConfigManager::onCreate() {
    // An object that does not get the claim neither touches the service nor starts a fetch.
    if (!claimInstance()) return;
    userResources.reserve(kExpectedResources);
    // Broken defaults must not keep the download from starting.
    guarded([this] { handOverDefaults(); });
    fetchDataAsync();
    // Its text has been handed over by now, so the asset can be let go; `handOverDefaults` cannot
    // run again after this.
    defaultsValuesJsonFile = nullptr;
}

void RemoteConfigManager::handOverDefaults() {
    const DataNode resources = parseJson(defaultsValuesJsonFile->text);
    RemoteConfigService::Values defaults;
    // The service takes each resource as JSON text under its id, so the parsed tree is written out
    // again piece by piece.
    for (const auto& [id, resource] : resources.entries()) defaults.emplace_back(id, toJson(resource));
    service<RemoteConfigService>().setDefaults(std::move(defaults));
}

void RemoteConfigManager::fetchDataAsync() {
    service<RemoteConfigService>().fetch({this, &RemoteConfigManager::refreshResourcesDictionary});
}

void RemoteConfigManager::refreshResourcesDictionary() {
    // Destroys the resources of an earlier fetch, so a pointer from `getResource` must not be kept
    // across a refresh.
    userResources.clear();
    // Has to precede `values()`, so that the loop reads the set just fetched.
    service<RemoteConfigService>().activateFetched();
    // A malformed resource ends the reading: those before it stay, and the rest give their callers' defaults.
    for (const auto& [id, json] : service<RemoteConfigService>().values()) {
        try {
            userResources.emplace(id, RemoteConfigResource(id, json));
        } catch (const DataError& error) {
            Log::error("The remote resource '" + id +
                       "' is malformed, and it and those after it are not read: " + error.what());
            return;
        }
    }
}

void RemoteConfigManager::logRemoteRangeError(std::string_view resourceId, std::string_view attributeName) {
    Log::error("Remote configuration value out of range: " + std::string(resourceId) + " " +
               std::string(attributeName));
}

int RemoteConfigManager::GetRecordCount(std::string_view resourceId, std::string_view countAttribute) {
    const RemoteConfigResource* resource = getResource(resourceId);
    if (!resource) return 0;
    const int count = resource->GetAttribute(countAttribute, 0);
    // In a resource of 40 attributes a count of 1000000 becomes 40, and -3 becomes 0. The count
    // attribute is itself among the 40, so this is a ceiling and not the exact number of records.
    return std::clamp(count, 0, static_cast<int>(resource->attributeCount()));
}

int RemoteConfigManager::GetNumberedRecordEnd(std::string_view resourceId, std::string_view prefix) {
    const RemoteConfigResource* resource = getResource(resourceId);
    return resource ? resource->numberedEnd(prefix) : 0;
}

bool RemoteConfigManager::isInitializedAndDownloadedResources() {
    // Stays false after a download that left no readable resource.
    return Instance() && !Instance()->userResources.empty();
}

const RemoteConfigResource* RemoteConfigManager::getResource(std::string_view resourceId) {
    // Asking for "shop.prices" looks up "shop_prices".
    const std::string id = replaceAll(resourceId, ".", "_");
    if (!Instance()) {
        Log::warning(formatText("GetResource('{0}'): Resources are not available yet.", id));
        return nullptr;
    }
    const auto found = Instance()->userResources.find(id);
    return found == Instance()->userResources.end() ? nullptr : &found->second;
}

bool RemoteConfigManager::isTier1Player() {
    const std::string country = toUpper(KVELManager::GetRuntimeCountryCode());
    // Reads the plain id on purpose: the tier-specific getter calls this method, so using it here
    // would recurse without end. Both sides are upper-cased, so the list may be written in either
    // case.
    const std::vector<std::string> tier1 =
        split(toUpper(GetResourceAttribute("Countries", "Tier1", kTier1Countries)), ',');
    // An unknown country is never tier 1, even if the list has an empty item.
    return !country.empty() && contains(tier1, country);
}

template <RemoteValue T>
std::vector<T> RemoteConfigManager::GetResourceAttributeArray(std::string_view resourceId,
                                                              std::string_view attributeName,
                                                              std::vector<T> defaultValue) {
    const std::string text = GetResourceAttribute(resourceId, attributeName, "");
    // A missing attribute and an empty one look the same here, so remote text cannot ask for an
    // empty list.
    if (text.empty()) return defaultValue;

    std::vector<T> values;
    // Splitting comes before parsing, so for floats "1,5" gives the two items 1 and 5, not the
    // fifteen that a single read gives. With ints "3,5,x" drops the 3 and 5 already read and
    // returns the default.
    for (const std::string& item : split(text, ',')) {
        std::optional<T> value = parseRemoteValue<T>(item);
        if (!value) {
            logRemoteParsingError(resourceId, attributeName);
            return defaultValue;
        }
        values.push_back(std::move(*value));
    }
    return values;
}

// The body is in this source file, so each element type used elsewhere needs its instantiation
// here, or linking fails.
template std::vector<bool> RemoteConfigManager::GetResourceAttributeArray(std::string_view, std::string_view,
                                                                          std::vector<bool>);
template std::vector<int> RemoteConfigManager::GetResourceAttributeArray(std::string_view, std::string_view,
                                                                         std::vector<int>);
template std::vector<float> RemoteConfigManager::GetResourceAttributeArray(std::string_view, std::string_view,
                                                                           std::vector<float>);
template std::vector<std::string> RemoteConfigManager::GetResourceAttributeArray(std::string_view, std::string_view,
                                                                                 std::vector<std::string>);

}  // namespace corvane
