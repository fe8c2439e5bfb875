#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace corvane {

class Component;
struct MethodInfo;
struct TypeInfo;

/// What the developer's explorer can see of a component: what its class describes of itself, which is the fields that
/// content sets, the state that scripts read, and the methods that buttons may call.
class ComponentReflection {
public:
    /// The type's name and a line break, then "name : value" and a line break for each field, "null" for a value that
    /// is not there.
    static std::string describeFields(const Component& component);
    /// Those without an argument, by name.
    static std::vector<const MethodInfo*> actions(const TypeInfo& type);
    /// Every component, on an active object, of the type with that name or of a type built on it. None when no type
    /// has the name.
    static std::optional<std::vector<Ref<Component>>> findLive(std::string_view typeName);
};

}  // namespace corvane
