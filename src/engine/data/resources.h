#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/data/asset.h"

namespace corvane {

/// Loads assets by resource path. Templates are loaded with `loadTemplate` (scene/templates.h).
class Resources {
public:
    /// None when nothing of that class is there. A broken file or a path that leaves the content logs an error too.
    template <class T>
    static AssetRef<T> load(std::string_view path) {
        return loadAny(path).template as<T>();
    }

    /// Every asset of that class below a folder or in a collection, in the order of `Content::list`.
    template <class T>
    static std::vector<AssetRef<T>> loadAll(std::string_view folder) {
        std::vector<AssetRef<T>> assets;
        for (const AssetRef<Asset>& asset : loadFolder(folder)) {
            if (AssetRef<T> match = asset.template as<T>()) assets.push_back(std::move(match));
        }
        return assets;
    }

    /// Loads in a later frame and then calls `done`, with none on failure.
    static void loadInBackground(std::string path, Callback<AssetRef<Asset>> done);

    /// Frees the loaded assets that nothing refers to. Loading one again gives a fresh instance.
    static void unloadUnused();

    /// What a field's value in content means: nothing, a resource path, or an asset written in place (whose `type:`
    /// may be left out when it is `defaultType`). Throws `DataError`.
    static AssetRef<Asset> fromContent(const DataNode& node, const TypeInfo& defaultType);

    /// The class of asset that a document describes; null when it describes something else.
    static const TypeInfo* typeOf(const DataNode& document);

    /// Makes a document with this key an asset of class `T` without its saying `type:`, as `bones:` makes a model.
    template <class T>
    static void registerKey(std::string_view key) {
        registerKey(key, typeInfo<T>());
    }

    /// Drops the library and breaks the cycles among its assets. The engine calls this when it shuts down.
    static void releaseAll();

private:
    static AssetRef<Asset> loadAny(std::string_view path);
    static std::vector<AssetRef<Asset>> loadFolder(std::string_view folder);
    static void registerKey(std::string_view key, const TypeInfo& type);
};

}  // namespace corvane
