#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"
#include "shell/remote_config/remote_config_resource.h"
#include "state/persistent.h"

namespace corvane {

/// The game's tunables, downloaded once a run. Until they arrive, and for anything missing, a read gives the caller's
/// default. Reads parse text, so code that needs a value every frame keeps a copy.
class RemoteConfigManager : public Persistent<RemoteConfigManager> {
public:
    static void describe(Type<RemoteConfigManager>& type);

    /// A text literal as the default reads a text.
    template <class T>
    using Read = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;

    template <class T>
    static Read<T> GetResourceAttribute(std::string_view resourceId, std::string_view attributeName, T defaultValue) {
        const RemoteConfigResource* resource = getResource(resourceId);
        return resource ? resource->GetAttribute(attributeName, defaultValue) : defaultValue;
    }

    /// Reads the resource's "_Android" variant. No variant falls back to another, or to the plain resource.
    template <class T>
    static Read<T> GetPlatformSpecificResourceAttribute(std::string_view resourceId, std::string_view attributeName,
                                                        T defaultValue) {
        return GetResourceAttribute(std::string(resourceId) + "_Android", attributeName, defaultValue);
    }

    /// Reads the "_Tier1_Android" variant for players in the richest markets, and the "_Android" one for the rest.
    template <class T>
    static Read<T> GetTierAndPlatformSpecificResourceAttribute(std::string_view resourceId,
                                                               std::string_view attributeName, T defaultValue) {
        return GetPlatformSpecificResourceAttribute(std::string(resourceId) + (isTier1Player() ? "_Tier1" : ""),
                                                    attributeName, defaultValue);
    }

    /// The attribute split at commas. One item that is no `T` logs an error and gives the whole default.
    template <RemoteValue T>
    static std::vector<T> GetResourceAttributeArray(std::string_view resourceId, std::string_view attributeName,
                                                    std::vector<T> defaultValue);

    /// The attribute when it lies from `lowest` to `highest`. One outside logs an error and gives the default, which
    /// may lie outside.
    template <class T>
    static T GetResourceAttributeWithin(std::string_view resourceId, std::string_view attributeName, T defaultValue,
                                        T lowest, T highest) {
        const T value = GetResourceAttribute(resourceId, attributeName, defaultValue);
        if (value == defaultValue || (value >= lowest && value <= highest)) return value;
        logRemoteRangeError(resourceId, attributeName);
        return defaultValue;
    }

    /// For a price, amount, count, time or factor: the attribute unless it is negative, which logs an error and gives
    /// the default.
    template <class T>
    static T GetNonNegativeResourceAttribute(std::string_view resourceId, std::string_view attributeName,
                                             T defaultValue) {
        return GetResourceAttributeWithin(resourceId, attributeName, defaultValue, T{0}, std::numeric_limits<T>::max());
    }

    /// The array unless one of its items is negative, as `GetNonNegativeResourceAttribute` reads one.
    template <RemoteValue T>
    static std::vector<T> GetNonNegativeResourceAttributeArray(std::string_view resourceId,
                                                               std::string_view attributeName,
                                                               std::vector<T> defaultValue) {
        return GetResourceAttributeArrayWithin(resourceId, attributeName, std::move(defaultValue), T{0},
                                               std::numeric_limits<T>::max());
    }

    /// `GetResourceAttributeWithin` of the resource's "_Android" variant.
    template <class T>
    static T GetPlatformSpecificResourceAttributeWithin(std::string_view resourceId, std::string_view attributeName,
                                                        T defaultValue, T lowest, T highest) {
        return GetResourceAttributeWithin(std::string(resourceId) + "_Android", attributeName, defaultValue, lowest,
                                          highest);
    }

    /// The array when every item lies from `lowest` to `highest`. One outside logs an error and gives the default,
    /// which may lie outside.
    template <RemoteValue T>
    static std::vector<T> GetResourceAttributeArrayWithin(std::string_view resourceId, std::string_view attributeName,
                                                          std::vector<T> defaultValue, T lowest, T highest) {
        std::vector<T> values = GetResourceAttributeArray(resourceId, attributeName, defaultValue);
        if (values == defaultValue ||
            std::ranges::all_of(values, [&](const T& value) { return value >= lowest && value <= highest; }))
            return values;
        logRemoteRangeError(resourceId, attributeName);
        return defaultValue;
    }

    /// A count of the records that a resource numbers from 0, read from `countAttribute`. It is never more than the
    /// resource has attributes, so that a huge number makes no huge table, and never below 0.
    static int GetRecordCount(std::string_view resourceId, std::string_view countAttribute);
    /// One past the highest number n for which the resource has an attribute `prefix` + n; 0 when it has none.
    static int GetNumberedRecordEnd(std::string_view resourceId, std::string_view prefix);

    static bool isInitializedAndDownloadedResources();
    /// Null when there is none. A '.' in the id reads as '_'.
    static const RemoteConfigResource* getResource(std::string_view resourceId);

    /// Logs that a remote value lies outside what it can mean, for a reader that refuses it by a rule of its own.
    static void logRemoteRangeError(std::string_view resourceId, std::string_view attributeName);

private:
    static bool isTier1Player();

    void onCreate() override;
    void handOverDefaults();
    void fetchDataAsync();
    void refreshResourcesDictionary();

    AssetRef<TextAsset> defaultsValuesJsonFile;
    StringMap<RemoteConfigResource> userResources;
};

}  // namespace corvane
