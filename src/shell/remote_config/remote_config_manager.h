#pragma once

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

    static bool isInitializedAndDownloadedResources();
    /// Null when there is none. A '.' in the id reads as '_'.
    static const RemoteConfigResource* getResource(std::string_view resourceId);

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
