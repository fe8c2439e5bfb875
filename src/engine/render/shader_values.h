#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace corvane {

/// The name of a shader value, reduced to a number. Keep one as a constant where it is used every frame.
class ShaderName {
public:
    constexpr ShaderName(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3u;
    }
    constexpr ShaderName(const char* name) : ShaderName(std::string_view(name)) {}
    ShaderName(const std::string& name) : ShaderName(std::string_view(name)) {}

    constexpr bool operator==(const ShaderName&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325u;
};

/// Named numbers, vectors and colours for the shaders. docs/render.md lists those that the shaders read.
class ShaderValues {
public:
    void setFloat(ShaderName name, float value) { setVector(name, {value, 0, 0, 0}); }
    void setColor(ShaderName name, const Color& value) { setVector(name, value.toVec4()); }
    void setVector(ShaderName name, const Vec4& value);

    bool has(ShaderName name) const { return find(name) != nullptr; }
    float getFloat(ShaderName name, float fallback = 0) const;
    Color getColor(ShaderName name, const Color& fallback = {1, 1, 1, 1}) const;
    Vec4 getVector(ShaderName name, const Vec4& fallback = {}) const;

    bool hasValues() const { return !_entries.empty(); }
    void clearValues() { _entries.clear(); }

private:
    struct Entry {
        ShaderName name;
        Vec4 value;
    };

    const Vec4* find(ShaderName name) const;

    std::vector<Entry> _entries;
};

/// The values and keywords that hold for everything drawn. They last until they are written again.
class GlobalShaderValues : public ShaderValues {
public:
    void enableKeyword(ShaderName keyword) { _keywords.setFloat(keyword, 1); }
    void disableKeyword(ShaderName keyword) { _keywords.setFloat(keyword, 0); }
    bool isKeywordEnabled(ShaderName keyword) const { return _keywords.getFloat(keyword) != 0; }

private:
    ShaderValues _keywords;
};

GlobalShaderValues& globalShaderValues();

}  // namespace corvane
