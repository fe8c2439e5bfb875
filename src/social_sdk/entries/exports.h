#pragma once

// Declares the exported functions from the shared tables, and reads their arguments. The sources of this folder define
// them inside `extern "C"`, where a definition that differs from its table does not compile.

#include <algorithm>

#include "social_sdk/api/entry_points.h"
#include "social_sdk/client/client.h"

#define SOCIAL_EXPORT extern "C" __attribute__((visibility("default")))

namespace social_sdk {

#define SOCIAL_DECLARE(Result, Name, Parameters) SOCIAL_EXPORT Result Name Parameters;
SOCIAL_ALL_ENTRIES(SOCIAL_DECLARE)
#undef SOCIAL_DECLARE

// Arguments are copied on the way in. A null text is an empty one; a null array or a negative count, an empty list.

inline std::string takeIn(Text text) { return text ? text : ""; }
inline bool takeIn(Bool value) { return isTrue(value); }

template <class Number>
    requires std::is_arithmetic_v<Number>
Number takeIn(Number value) {
    return value;
}

template <class Element>
std::vector<Stored<Element>> takeIn(const Element* array, int32_t count) {
    std::vector<Stored<Element>> list;
    for (int32_t index = 0; array && index < count; ++index) list.push_back(takeIn(array[index]));
    return list;
}

}  // namespace social_sdk
