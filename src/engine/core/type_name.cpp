/*
 * Cuts the name of a type out of a printed function signature: one that ends in "[T =
 * corvane::Vec3]" gives "Vec3".
 */
#include "engine/core/type_name.h"

namespace corvane {

std::string detail::typeNameInSignature(std::string_view signature) {
    constexpr std::string_view kMarker = "[T = ";
    const std::size_t start = signature.rfind(kMarker) + kMarker.size();
    std::string name(signature.substr(start, signature.size() - 1 - start));
    for (const std::string_view scope : {"corvane::", "(anonymous namespace)::"}) {
        // Searches again from the start after each erase, because template arguments can carry the
        // scope too.
        for (std::size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace corvane
