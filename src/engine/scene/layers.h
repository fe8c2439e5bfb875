#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

class DataNode;

/// The 32 layers and the tags, as content/Layers.yaml names them under `layers:` (name: number) and `tags:`.
class Layers {
public:
    static constexpr int kCount = 32;

    /// -1 for an unknown name.
    static int indexOf(std::string_view name);
    /// The number in decimal for a layer without a name.
    static std::string nameOf(int layer);

    /// A layer's name or number, or a tag, as content gives it. These throw `DataError` for an unknown one.
    static int fromContent(const DataNode& node);
    static std::string tagFromContent(const DataNode& node);
};

/// A set of layers. In content: a layer, a list of layers, `all`, or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static constexpr LayerMask layer(int index) { return {index >= 0 && index < Layers::kCount ? 1u << index : 0}; }
    /// Unknown names add nothing.
    static LayerMask named(std::initializer_list<std::string_view> names);

    constexpr bool contains(int index) const { return (bits & layer(index).bits) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

    static LayerMask fromData(const DataNode& node);
    DataNode toData() const;
};

}  // namespace corvane
