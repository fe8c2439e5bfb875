/*
 * Brings the spellings that content allows for an object into one form and lays such forms over
 * each other. expandObject resolves `from:` through expandTemplate, which keeps its results for
 * the run, and lays the object's own part on top. Shorthand keys pass through that step untouched;
 * expandShorthands replaces them later, when ObjectBuilder has layered the overrides in.
 * layerObject is the one place that decides how two descriptions combine.
 */
#include "engine/scene/object_description.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/run_state.h"
#include "engine/core/string_map.h"
#include "engine/core/suggestion.h"
#include "engine/data/content.h"
#include "engine/data/resources.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 11> kObjectKeys = {"name", "from",  "active",     "tag",      "layer",   "at",
                                                          "turn", "scale", "components", "children", "override"};

// Created on first use, so a shorthand can be registered during static initialisation, whatever
// the order of the source files.
std::map<std::string, Shorthand, std::less<>>& shorthands() {
    static std::map<std::string, Shorthand, std::less<>> table;
    return table;
}

struct ExpandedTemplates {
    StringMap<DataNode> byPath;
};

// The cast is needed because isupper is undefined for a negative char, which a byte of a non-ASCII
// key can be.
bool namesComponent(std::string_view key) { return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])); }

void requireObjectKey(const DataNode::Entry& entry) {
    if (std::ranges::find(kObjectKeys, entry.key) != kObjectKeys.end()) return;
    if (shorthands().contains(entry.key)) return;

    std::vector<std::string> keys(kObjectKeys.begin(), kObjectKeys.end());
    for (const auto& [key, expand] : shorthands()) keys.push_back(key);
    entry.value.fail(unknownName("object key", entry.key, keys));
}

// Keeps the location, so that an error about the new map still points into the content.
DataNode emptyMapAt(const DataNode& node) {
    DataNode map = DataNode::map();
    map.location = node.location;
    return map;
}

void addComponent(DataNode& description, const std::string& name, const DataNode& fields) {
    description["components"][name].merge(fields.isNull() ? emptyMapAt(fields) : fields);
}

/// A component that `as:` has swapped answers to the name of its new class too.
DataNode& componentNamed(DataNode& components, const std::string& name) {
    // With `Collider: {as: BoxCollider}` in the base, changes for BoxCollider land in the Collider
    // entry instead of adding a second component. An exact key wins over a swapped one.
    if (DataNode* exact = components.find(name)) return *exact;
    for (auto& [key, fields] : components.entries()) {
        const DataNode* swappedFor = fields.find("as");
        if (swappedFor && swappedFor->asText() == name) return fields;
    }
    return components[name];
}

/// The description without its `from:`, in one spelling: all components under `components:`, nested objects expanded.
DataNode ownPart(const DataNode& description) {
    DataNode own = emptyMapAt(description);
    for (const DataNode::Entry& entry : description.entries()) {
        const auto& [key, value] = entry;
        if (namesComponent(key)) {
            addComponent(own, key, value);
        } else if (key == "components") {
            for (const auto& [name, fields] : value.entries()) addComponent(own, name, fields);
        } else if (key == "children") {
            for (const DataNode& child : value.items()) own[key].items().push_back(expandObject(child));
        } else if (key == "override") {
            for (const auto& [path, changes] : value.entries()) {
                if (changes.find("from"))
                    changes.fail("an override cannot have 'from'; remove the object and add another");
                // A text such as "remove" is kept as it is. A map is brought into the same form as
                // an object, so that layerObject can merge the two key by key.
                own[key][path] = changes.isText() ? changes : ownPart(changes);
            }
        } else if (key != "from" && key != "abstract") {
            requireObjectKey(entry);
            own[key] = value;
        }
    }
    return own;
}

}  // namespace

// The first registration of a key stays; emplace ignores a later one.
void registerShorthand(std::string_view key, Shorthand expand) { shorthands().emplace(key, expand); }

bool isSceneDocument(const DataNode& document) { return document.find("objects") && !document.find("type"); }

bool isTemplateDocument(const DataNode& document) {
    return !isSceneDocument(document) && !document.find("entries") && !Resources::typeOf(document);
}

DataNode expandObject(const DataNode& description) {
    const DataNode* from = description.find("from");
    if (!from) return ownPart(description);

    if (!isTemplateDocument(Content::referencedBy(*from))) from->failExpecting("the path of a template");
    // The guard lives only as long as the template is being expanded. The lambda returns a copy,
    // so layering the object's own part over it leaves the stored template unchanged.
    DataNode expanded = [&] {
        const CycleGuard guard(*from);
        return expandTemplate(from->asText());
    }();
    layerObject(expanded, ownPart(description));
    return expanded;
}

const DataNode& expandTemplate(std::string_view path) {
    auto& known = runState<ExpandedTemplates>().byPath;
    if (const auto found = known.find(path); found != known.end()) return found->second;

    const DataNode& document = Content::referencedBy(path);
    DataNode expanded = expandObject(document);
    // Asks the document and not the expanded result, so a template built on another is named after
    // its own file and does not inherit the other's name.
    if (!document.find("name")) expanded["name"] = Content::nameOf(path);
    return known.emplace(path, std::move(expanded)).first->second;
}

// Unless both sides are maps, the top one replaces the base whole. Children are appended even if
// the names are equal, so an inherited child is changed through `override:`, where changes for the
// same path are layered by these same rules.
void layerObject(DataNode& base, const DataNode& top) {
    if (!base.isMap() || !top.isMap()) {
        base = top;
        return;
    }
    // Later errors then point to the description that was laid on last, if it came from a file.
    if (top.location.file) base.location = top.location;
    for (const auto& [key, value] : top.entries()) {
        if (key == "children") {
            for (const DataNode& child : value.items()) base[key].items().push_back(child);
        } else if (key == "override") {
            for (const auto& [path, changes] : value.entries()) layerObject(base[key][path], changes);
        } else if (key == "components") {
            for (const auto& [name, fields] : value.entries()) componentNamed(base[key], name).merge(fields);
        } else {
            base[key].merge(value);
        }
    }
}

void expandShorthands(DataNode& description) {
    DataNode implied = emptyMapAt(description);
    for (const auto& [key, value] : description.entries()) {
        if (value.isNull()) continue;
        if (const auto found = shorthands().find(key); found != shorthands().end()) {
            layerObject(implied, expandObject(found->second(value)));
        }
    }
    if (implied.entries().empty()) return;
    // What the shorthands imply goes underneath, so the object's own values win and its own
    // children come after the implied ones.
    layerObject(implied, description);
    description = std::move(implied);
}

}  // namespace corvane
