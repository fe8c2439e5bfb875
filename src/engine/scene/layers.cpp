/*
 * Reads layer names, layer numbers and tags from the Layers document, and turns content into layer
 * indices, tags and masks. The lookups share one LayerTable per run. LayerMask reads its entries
 * through Layers::fromContent, so an unknown name in a mask fails at its own node.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/suggestion.h"
#include "engine/data/content.h"

namespace corvane {
namespace {

int layerNumber(const DataNode& node) {
    const int number = node.asInt();
    if (number < 0 || number >= Layers::kCount) node.failExpecting("a layer from 0 to 31");
    return number;
}

// Entry i of names belongs to entry i of numbers, so the two must grow together. Without the
// document the table stays empty: fromContent still takes numbers from 0 to 31, but rejects names.
struct LayerTable {
    LayerTable() {
        const DataNode* file = Content::find("Layers");
        if (const DataNode* layers = file ? file->find("layers") : nullptr) {
            for (const auto& [name, number] : layers->entries()) {
                names.push_back(name);
                numbers.push_back(layerNumber(number));
            }
        }
        if (const DataNode* listed = file ? file->find("tags") : nullptr) {
            for (const DataNode& tag : listed->items()) tags.push_back(tag.asText());
        }
    }

    std::vector<std::string> names;
    std::vector<int> numbers;
    std::vector<std::string> tags;
};

}  // namespace

int Layers::indexOf(std::string_view name) {
    const LayerTable& table = runState<LayerTable>();
    const auto found = std::ranges::find(table.names, name);
    return found == table.names.end() ? -1 : table.numbers[found - table.names.begin()];
}

// A layer without a name gives its number as text. Of names that share a number, the first listed
// wins.
std::string Layers::nameOf(int layer) {
    const LayerTable& table = runState<LayerTable>();
    const auto found = std::ranges::find(table.numbers, layer);
    return found == table.numbers.end() ? std::to_string(layer) : table.names[found - table.numbers.begin()];
}

int Layers::fromContent(const DataNode& node) {
    if (node.isNumber()) return layerNumber(node);
    const int layer = indexOf(node.asText());
    if (layer < 0) node.fail(unknownName("layer", node.asText(), runState<LayerTable>().names));
    return layer;
}

std::string Layers::tagFromContent(const DataNode& node) {
    const std::vector<std::string>& tags = runState<LayerTable>().tags;
    std::string tag = node.asText();
    // An empty tag passes without a lookup.
    if (!tag.empty() && std::ranges::find(tags, tag) == tags.end()) node.fail(unknownName("tag", tag, tags));
    return tag;
}

LayerMask LayerMask::named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | layer(Layers::indexOf(name));
    return mask;
}

// A map inverts what its except entry gives: with layers 3 and 5 there, the mask holds the rest.
// The text "all" means the full mask only when it stands alone; inside a list it is looked up as a
// layer name.
LayerMask LayerMask::fromData(const DataNode& node) {
    if (node.isMap()) {
        node.allowOnly({"except"});
        return ~fromData(node.at("except"));
    }
    if (!node.isList() && !node.isNull()) return node.asText() == "all" ? all() : layer(Layers::fromContent(node));
    LayerMask mask;
    for (const DataNode& item : node.items()) mask = mask | layer(Layers::fromContent(item));
    return mask;
}

// Names come in order of layer number, and only the full mask is shortened to "all".
DataNode LayerMask::toData() const {
    if (*this == all()) return "all";
    DataNode names = DataNode::list();
    for (int index = 0; index < Layers::kCount; ++index) {
        if (contains(index)) names.items().emplace_back(Layers::nameOf(index));
    }
    return names;
}

}  // namespace corvane
