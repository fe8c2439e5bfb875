/*
 * Turns content documents and texts into shared assets and keeps one listed instance per path.
 * `Resources` is the outward side; `AssetLibrary`, reached through `runState`, holds the loaded
 * assets. Loading a document settles its class with `typeOf`, lists the new asset, then fills its
 * fields and runs `onLoad`. Clones and assets written in place are not listed, so each call makes
 * a new one.
 */
#include "engine/data/resources.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/next_frame.h"
#include "engine/core/run_state.h"
#include "engine/data/codec.h"
#include "engine/data/content.h"

namespace corvane {
namespace {

std::map<std::string, const TypeInfo*, std::less<>>& typesByKey() {
    // Made on first use, so keys can be registered while other static objects are still being set
    // up.
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

}  // namespace

class AssetLibrary {
public:
    static AssetRef<Asset> make(const TypeInfo& type, std::string name) {
        if (!type.create) throw std::logic_error("An asset of class " + type.name + " cannot be made");
        const std::shared_ptr<Asset> asset(static_cast<Asset*>(type.create()));
        asset->assetType = &type;
        asset->assetName = std::move(name);
        Types::markStarted(type);
        return asset;
    }

    static AssetRef<Asset> clone(const Asset& original) {
        const AssetRef<Asset> copy = make(original.type(), original.name() + "(Clone)");
        copy->copyFrom(original);
        copy->onLoad();
        return copy;
    }

    static AssetRef<Asset> makeInPlace(const DataNode& node, const TypeInfo& defaultType) {
        DataNode fields = Content::inherit(node);
        // `typeOf` gives null only for a document without `type`, so the pointer can be followed
        // here.
        const TypeInfo* type = fields.find("type") ? Resources::typeOf(fields) : &defaultType;
        // Checked before `make`, whose `logic_error` would carry no location.
        if (!type->create) node.failExpecting("'type:' with a kind of " + type->name);
        Types::markUsedByContent(*type);

        const DataNode* from = node.find("from");
        const AssetRef<Asset> asset = make(*type, from ? Content::nameOf(from->asText()) : type->name);
        fill(*asset, std::move(fields));
        return asset;
    }

    /// None when the path holds nothing, or something that is not an asset.
    AssetRef<Asset> load(std::string_view path) {
        if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
        const DataNode* document = Content::find(path);
        if (!document) return loadText(path);
        const TypeInfo* type = Resources::typeOf(*document);
        if (!type) return {};

        // Listed before it is read, so that assets may refer to each other.
        const AssetRef<Asset> asset = add(*type, path);
        try {
            DataNode fields = Content::inherit(*document);
            // A name that is only inherited belongs to the other document, so this asset keeps the
            // one from its path.
            if (!document->find("name") && !type->findField("name")) fields.take("name");
            fill(*asset, std::move(fields));
        } catch (...) {
            loaded.erase(asset->path());
            // Assets read in the meantime may refer to this one, and it to them. Emptying its
            // fields breaks such cycles, which would keep them all alive.
            clearFields(*asset);
            throw;
        }
        return asset;
    }

    void unloadUnused() {
        // A count of 1 is the library's own reference. Freeing one asset may drop the last outside
        // reference to another, so passes repeat until one frees nothing. Assets that refer to
        // each other in a cycle stay until `releaseAll`.
        while (std::erase_if(loaded, [](const auto& entry) { return entry.second.shared().use_count() == 1; }) > 0) {
        }
    }

    void releaseAll() {
        // Fields are cleared while the map still owns its assets, so no listed asset is destroyed
        // during the loop.
        for (const auto& [path, asset] : loaded) clearFields(*asset);
        loaded.clear();
    }

private:
    AssetRef<Asset> add(const TypeInfo& type, std::string_view path) {
        const AssetRef<Asset> asset = make(type, Content::nameOf(path));
        asset->assetPath = path;
        loaded.emplace(path, asset);
        Types::markUsedByContent(type);
        return asset;
    }

    AssetRef<Asset> loadText(std::string_view path) {
        std::optional<std::string> text = Content::readText(path);
        if (!text) return {};
        const AssetRef<Asset> asset = add(typeInfo<TextAsset>(), path);
        asset.as<TextAsset>()->text = std::move(*text);
        return asset;
    }

    static void fill(Asset& asset, DataNode fields) {
        // `type` and `name` are about the asset as a whole, so they are taken out before `read`,
        // except for a `name` that the class itself describes.
        fields.take("type");
        if (fields.find("name") && !asset.type().findField("name")) asset.assetName = fields.take("name").asText();
        try {
            asset.read(fields);
            asset.onLoad();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            // Other exceptions become a `DataError` with the document's location, which `loadAny`
            // catches and logs.
            fields.fail(error.what());
        }
    }

    static void clearFields(Asset& asset) {
        for (const FieldInfo& field : asset.type().fields) {
            // Overwrites the field with a freshly made default value, which drops any reference it
            // held.
            field.ops->copy(field.in(instanceOf(asset)), field.ops->make().get(), {});
        }
    }

    std::map<std::string, AssetRef<Asset>, std::less<>> loaded;
};

void Asset::read(const DataNode& node) { type().read(instanceOf(*this), node, {}); }

void Asset::copyFrom(const Asset& original) { type().copy(instanceOf(*this), instanceOf(original), {}); }

void TextAsset::describe(Type<TextAsset>& type) { type.field("text", &TextAsset::text); }

AssetRef<Asset> detail::makeAsset(const TypeInfo& type, std::string name) {
    return AssetLibrary::make(type, std::move(name));
}

AssetRef<Asset> detail::cloneAsset(const Asset& original) { return AssetLibrary::clone(original); }

// Only a `DataError` is logged and turned into none; other exceptions pass to the caller.
AssetRef<Asset> Resources::loadAny(std::string_view path) {
    if (path.empty()) return {};
    try {
        return runState<AssetLibrary>().load(path);
    } catch (const DataError& error) {
        Log::error(error.what());
        return {};
    }
}

std::vector<AssetRef<Asset>> Resources::loadFolder(std::string_view folder) {
    std::vector<AssetRef<Asset>> assets;
    for (const std::string& path : Content::list(folder)) assets.push_back(loadAny(path));
    return assets;
}

void Resources::loadInBackground(std::string path, Callback<AssetRef<Asset>> done) {
    runNextFrame(Callback<>::unowned([path = std::move(path), done = std::move(done)] { done(loadAny(path)); }));
}

void Resources::unloadUnused() { runState<AssetLibrary>().unloadUnused(); }

void Resources::releaseAll() { runState<AssetLibrary>().releaseAll(); }

AssetRef<Asset> Resources::fromContent(const DataNode& node, const TypeInfo& defaultType) {
    if (meansNone(node)) return {};
    if (node.isMap()) return AssetLibrary::makeInPlace(node, defaultType);

    const std::string path = node.asText();
    if (Content::isValidPath(path)) {
        if (AssetRef<Asset> asset = runState<AssetLibrary>().load(path)) return asset;
    }
    // Called for the more exact error it may throw; its result is not used.
    Content::referencedBy(node);
    node.failExpecting("the path of a " + defaultType.name);
}

const TypeInfo* Resources::typeOf(const DataNode& document) {
    if (const DataNode* type = document.find("type")) {
        return &Types::forContent(type->asText(), TypeInfo::Kind::Asset, *type);
    }
    // The map is sorted, so a document with several registered keys gets the class of the
    // alphabetically first.
    for (const auto& [key, type] : typesByKey()) {
        if (document.find(key)) return type;
    }
    const DataNode* from = document.find("from");
    if (!from) return nullptr;
    // Lives until the recursive call returns, so it spans the rest of the `from` chain.
    const CycleGuard guard(*from);
    return typeOf(Content::referencedBy(*from));
}

void Resources::registerKey(std::string_view key, const TypeInfo& type) {
    Types::add(type);
    // The first class registered for a key stays, as `emplace` does not overwrite.
    typesByKey().emplace(key, &type);
}

}  // namespace corvane
