/*
 * Demangles the name through the C++ ABI, keeps the raw name if that fails, and strips two scopes.
 */
#include "engine/core/runtime_type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace corvane {

std::string runtimeTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with `free`.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    for (const std::string_view scope : {"corvane::", "(anonymous namespace)::"}) {
        // Scopes inside template arguments go too.
        for (std::size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace corvane
