/*
 * Builds a tree of objects and components from descriptions. build makes the root, and fill works
 * down from it: it sets the object's keys, makes its components and passes its children to
 * buildChild with the overrides that may still match below. Component fields are only queued on
 * the way; readFields reads them, so it has to come after the last build. Until it succeeds, the
 * roots stay listed for the destructor to destroy.
 */
#include "engine/scene/object_builder.h"

#include "engine/core/suggestion.h"
#include "engine/data/codec.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_description.h"
#include "engine/scene/world.h"

namespace corvane {
namespace {

constexpr std::string_view kAnyDepth = "**/";

bool saysRemove(const DataNode& node) { return node.isText() && node.asText() == "remove"; }

std::string nameIn(const DataNode& description) {
    const DataNode* name = description.find("name");
    if (!name) description.fail("an object needs a 'name' or a 'from'");
    return name->asText();
}

void readObjectKeys(SceneObject& object, const DataNode& description) {
    if (const DataNode* tag = description.find("tag")) object.setTag(Layers::tagFromContent(*tag));
    if (const DataNode* at = description.find("at")) object.setLocalPosition(fromData<Vec3>(*at));
    if (const DataNode* turn = description.find("turn")) object.setLocalRotation(fromData<Quat>(*turn));
    if (const DataNode* scale = description.find("scale")) object.setLocalScale(fromData<Vec3>(*scale));
    if (const DataNode* active = description.find("active")) object.setActive(active->asBool());

    // Falls back to the parent's layer, so an object's keys must be set before its children are
    // built.
    const DataNode* layer = description.find("layer");
    object.setLayer(layer ? Layers::fromContent(*layer) : object.parent() ? object.parent()->layer() : 0);
}

}  // namespace

ObjectBuilder::~ObjectBuilder() {
    for (const Ref<SceneObject>& root : unfinishedRoots) destroyNow(root);
}

SceneObject& ObjectBuilder::build(DataNode description, SceneObject& parent) {
    SceneObject& root = world().makeObject(world().label(nameIn(description)), parent);
    // Listed before it is filled, so that the destructor also finds a tree that fill left half
    // built by throwing.
    unfinishedRoots.emplace_back(root);
    fill(root, std::move(description), {});
    return root;
}

void ObjectBuilder::buildChild(DataNode description, SceneObject& parent, const std::vector<Descending>& fromAbove) {
    const std::string name = nameIn(description);
    std::vector<Descending> goingOn;
    for (const auto& [source, path] : fromAbove) {
        const bool atAnyDepth = path.starts_with(kAnyDepth);
        const std::string_view rest = atAnyDepth ? path.substr(kAnyDepth.size()) : path;
        if (atAnyDepth) goingOn.push_back({source, path});
        if (rest.starts_with(name + "/")) goingOn.push_back({source, rest.substr(name.size() + 1)});
        if (rest != name) continue;
        source->isUsed = true;
        layerObject(description, source->changes);
    }
    // Layering the text "remove" over a map replaces the map, so this is asked after the changes.
    // Overrides aimed below a removed object count as used, or the check in fill would reject
    // their paths.
    if (saysRemove(description)) {
        for (const Descending& orphan : goingOn) orphan.source->isUsed = true;
        return;
    }
    fill(world().makeObject(world().label(nameIn(description)), parent), std::move(description), goingOn);
}

void ObjectBuilder::fill(SceneObject& object, DataNode description, const std::vector<Descending>& fromAbove) {
    expandShorthands(description);
    readObjectKeys(object, description);
    DataNode components = description.take("components");
    for (auto& [key, fields] : components.entries()) addComponent(object, key, std::move(fields));

    // Overrides from further out come later, and so win.
    std::vector<Descending> descending;
    DataNode own = description.take("override");
    for (auto& [path, changes] : own.entries()) {
        // Descending keeps a pointer to this entry and a view of its path. The deque leaves both
        // valid while nested calls append more.
        Override& added = overrides.emplace_back(path, std::move(changes));
        descending.push_back({&added, added.path});
    }
    descending.insert(descending.end(), fromAbove.begin(), fromAbove.end());

    DataNode children = description.take("children");
    for (DataNode& child : children.items()) buildChild(std::move(child), object, descending);

    // The object's own overrides are the first in the list; the rest are checked by the fill they
    // came from. The children must be built by now, since that is what sets isUsed.
    for (const auto& [source, path] : std::span(descending).first(own.entries().size())) {
        if (!source->isUsed) source->changes.fail(unknownName("object", path, object.descendantPaths()));
    }
}

void ObjectBuilder::addComponent(SceneObject& object, std::string_view key, DataNode fields) {
    if (saysRemove(fields)) return;
    // "Collider#feet" is a second collider; `as:` swaps an inherited component for another class.
    const DataNode replacement = fields.take("as");
    const std::string typeName =
        replacement.isNull() ? std::string(key.substr(0, key.find('#'))) : replacement.asText();
    const TypeInfo& type = Types::forContent(typeName, TypeInfo::Kind::Component, fields);
    const DataNode enabled = fields.take("enabled");
    unread.push_back({&world().makeComponent(object, type, enabled.isNull() || enabled.asBool()), std::move(fields)});
}

void ObjectBuilder::readFields() {
    for (const auto& [component, fields] : unread) {
        component->type().read(instanceOf(*component), fields, {.object = &component->object()});
    }
    unread.clear();
    // Reached only if no read threw; from here on the destructor leaves the objects alone.
    unfinishedRoots.clear();
}

}  // namespace corvane
