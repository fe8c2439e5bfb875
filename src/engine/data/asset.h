#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "engine/data/type.h"

namespace corvane {

/// Data that lives outside scenes: one shared, mutable, named instance per resource path, or one made in memory.
/// Its file says `type: ClassName` and then sets the described fields.
class Asset : public Tracked, public std::enable_shared_from_this<Asset> {
public:
    /// The last part of the path, unless content or code gives another.
    const std::string& name() const { return assetName; }
    void setName(std::string newName) { assetName = std::move(newName); }
    /// Empty for an asset that is not a resource of its own.
    const std::string& path() const { return assetPath; }
    const TypeInfo& type() const { return *assetType; }

protected:
    /// Reads the described fields. An asset with a format of its own overrides this, and `copyFrom` to be cloned.
    virtual void read(const DataNode& node);
    virtual void copyFrom(const Asset& original);
    /// Runs once the asset has been read or cloned. It may throw to reject what content gave it.
    virtual void onLoad() {}

private:
    friend class AssetLibrary;

    std::string assetName;
    std::string assetPath;
    const TypeInfo* assetType = &typeInfo<Asset>();
};

/// Shared ownership of an asset, compared by identity. Using an empty one throws.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset) : pointer(std::move(asset)) {}
    AssetRef(T& asset) : pointer(asset.shared_from_this(), &asset) {}
    AssetRef(T* asset) {
        if (asset) *this = AssetRef(*asset);
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    AssetRef(const AssetRef<U>& other) : pointer(other.shared()) {}

    T* get() const { return pointer.get(); }
    T* operator->() const {
        if (!pointer) [[unlikely]]
            detail::throwEmptyReference(__PRETTY_FUNCTION__);
        return pointer.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer != nullptr; }
    const std::shared_ptr<T>& shared() const { return pointer; }

    /// The same asset as a subclass; none when it is not one.
    template <class U>
    AssetRef<U> as() const {
        return std::dynamic_pointer_cast<U>(pointer);
    }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.pointer == b.pointer; }

private:
    std::shared_ptr<T> pointer;
};

namespace detail {
AssetRef<Asset> makeAsset(const TypeInfo& type, std::string name);
AssetRef<Asset> cloneAsset(const Asset& original);
}  // namespace detail

/// A new asset in memory, with default fields. Its load hook does not run.
template <class T>
AssetRef<T> makeAsset(std::string name = {}) {
    return detail::makeAsset(typeInfo<T>(), std::move(name)).template as<T>();
}

/// A new asset of the same class with the same described fields, named "name(Clone)". Assets it refers to are shared.
template <class T>
AssetRef<T> cloneAsset(const AssetRef<T>& original) {
    return detail::cloneAsset(*original).template as<T>();
}

/// The whole text of a .txt or .json resource.
class TextAsset : public Asset {
public:
    static void describe(Type<TextAsset>& type);

    std::string text;
};

}  // namespace corvane

template <class T>
struct std::hash<corvane::AssetRef<T>> {
    std::size_t operator()(const corvane::AssetRef<T>& ref) const { return std::hash<T*>{}(ref.get()); }
};
