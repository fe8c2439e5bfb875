#pragma once

#include <vector>

#include "engine/data/codec.h"

namespace corvane {

/// The values of all described fields of `instance` that have exactly the type `Field`, in the order of description.
template <class Field, class T>
std::vector<Field> fieldsOfType(const T& instance) {
    std::vector<Field> values;
    for (const FieldInfo& field : typeInfo<T>().fields) {
        if (field.ops == &valueOps<Field>()) values.push_back(*static_cast<const Field*>(field.in(&instance)));
    }
    return values;
}

}  // namespace corvane
