#pragma once

#include <string>
#include <string_view>

namespace corvane {

namespace detail {
/// The `T` in a function signature as the compiler prints it, without namespaces.
std::string typeNameInSignature(std::string_view signature);
}  // namespace detail

/// The name of a class or enum as the code spells it, without namespaces.
template <class T>
const std::string& typeName() {
    static const std::string name = detail::typeNameInSignature(__PRETTY_FUNCTION__);
    return name;
}

}  // namespace corvane
