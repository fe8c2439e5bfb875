#pragma once

#include <string>

#include "engine/data/data_node.h"

namespace corvane {

class EnumTable;

/// A value of the running game.
struct Reading {
    DataNode value;
    /// Set for an enum, so that a script can spell it by name.
    const EnumTable* names = nullptr;
    /// Why there is no value at present; empty when there is one.
    std::string absence;
};

/// Whether the text has the form that `takeReading` needs.
bool isReadingName(const std::string& name);

/// Reads `profile.field`, `OBJECT:Component.field`, `OBJECT:position` (or `turn`, `scale`), `count OBJECT` or
/// `engine.timeScale` (also `frameCap`, `width`, `height`). More
/// steps may follow a field: `.key`, `.2`, `.x`, `.count`. Throws for a field or component type that does not exist.
Reading takeReading(const std::string& name);

}  // namespace corvane
