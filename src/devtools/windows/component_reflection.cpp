/*
 * Turns the type information that components register into text, a list of callable methods, and a
 * search of the loaded scenes. Values pass through their field's own writer into a data node
 * first, so one formatter serves fields of different types.
 */
#include "devtools/windows/component_reflection.h"

#include <algorithm>

#include "engine/core/enum.h"
#include "engine/data/data_node.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace corvane {
namespace {

/// As the game writes such values in its texts: an enum by its name, a flag as "True" or "False".
std::string valueText(const FieldInfo& field, const DataNode& value) {
    // Null is ruled out first, before the node is read as a flag or a number.
    if (value.isNull()) return "null";
    if (value.kind() == DataNode::Kind::Bool) return value.asBool() ? "True" : "False";
    if (field.ops->enumNames && value.kind() == DataNode::Kind::Int)
        return field.ops->enumNames().nameOf(value.asInt());
    return value.toDisplayText();
}

}  // namespace

std::string ComponentReflection::describeFields(const Component& component) {
    const TypeInfo& type = component.type();
    std::string text = type.name + "\n";
    for (const FieldInfo& field : type.fields) {
        text += std::string(field.name) + " : " + valueText(field, field.ops->write(field.in(instanceOf(component)))) +
                "\n";
    }
    return text;
}

std::vector<const MethodInfo*> ComponentReflection::actions(const TypeInfo& type) {
    std::vector<const MethodInfo*> found;
    for (const MethodInfo& method : type.methods) {
        if (!method.argument) found.push_back(&method);
    }
    // The sort is stable, so methods that share a name stay in the order the type lists them. The
    // pointers lead into the type's own list and hold only while that list is unchanged.
    std::ranges::stable_sort(found, {}, &MethodInfo::name);
    return found;
}

std::optional<std::vector<Ref<Component>>> ComponentReflection::findLive(std::string_view typeName) {
    // An unknown name gives nullopt, while a known type without live components gives an empty
    // list.
    if (!Types::find(typeName)) return std::nullopt;
    std::vector<Ref<Component>> found;
    for (const Ref<SceneObject>& root : Scenes::topLevelObjects()) {
        if (!root->isActive()) continue;
        for (const Ref<Component>& component : root->findAllInChildren<Component>()) {
            if (component->type().isA(typeName)) found.push_back(component);
        }
    }
    return found;
}

}  // namespace corvane
