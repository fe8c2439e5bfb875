/*
 * Stores named shader values as a short list of four-component vectors that is searched from the
 * front, and reads floats and colours back out of the same vectors.
 */
#include "engine/render/shader_values.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace corvane {

// Overwrites a value already present, so a name has at most one entry.
void ShaderValues::setVector(ShaderName name, const Vec4& value) {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    if (entry == _entries.end()) return _entries.push_back({name, value});
    entry->value = value;
}

float ShaderValues::getFloat(ShaderName name, float fallback) const {
    const Vec4* value = find(name);
    return value ? value->x : fallback;
}

Color ShaderValues::getColor(ShaderName name, const Color& fallback) const {
    const Vec4* value = find(name);
    return value ? Color{value->x, value->y, value->z, value->w} : fallback;
}

Vec4 ShaderValues::getVector(ShaderName name, const Vec4& fallback) const {
    const Vec4* value = find(name);
    return value ? *value : fallback;
}

// The pointer leads into _entries, so it holds only until a value is added or the list is cleared.
const Vec4* ShaderValues::find(ShaderName name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry != _entries.end() ? &entry->value : nullptr;
}

GlobalShaderValues& globalShaderValues() { return runState<GlobalShaderValues>(); }

}  // namespace corvane
