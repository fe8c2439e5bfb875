#pragma once

#include <string>
#include <typeindex>

namespace corvane {

/// The name of a type known only at run time, such as the dynamic type of an object, as the code spells it and
/// without namespaces: what `typeName<T>()` gives when the type is known at compile time.
std::string runtimeTypeName(std::type_index type);

}  // namespace corvane
