#include "devtools/windows/component_reflection.h"

#include <algorithm>

#include "engine/data/data_node.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace corvane {

std::string ComponentReflection::describeFields(const Component& component) {
    const TypeInfo& type = component.type();
    std::string text = type.name + "\n";
    for (const FieldInfo& field : type.fields) {
        const DataNode value = field.ops->write(field.in(instanceOf(component)));
        text += std::string(field.name) + " : " + (value.isNull() ? "null" : value.toDisplayText()) + "\n";
    }
    return text;
}

std::vector<const MethodInfo*> ComponentReflection::actions(const TypeInfo& type) {
    std::vector<const MethodInfo*> found;
    for (const MethodInfo& method : type.methods) {
        if (!method.argument) found.push_back(&method);
    }
    std::ranges::stable_sort(found, {}, &MethodInfo::name);
    return found;
}

std::optional<std::vector<Ref<Component>>> ComponentReflection::findLive(std::string_view typeName) {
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
