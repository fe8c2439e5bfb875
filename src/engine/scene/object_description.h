#pragma once

#include <string_view>

#include "engine/data/data_node.h"

// How content describes an object, and how descriptions are laid over each other. docs/content.md has the format.

namespace corvane {

/// Turns the value of a short key, such as `model: Models/Hero`, into the `components:` and `children:` it stands for.
/// What the object says itself is laid over the result.
using Shorthand = DataNode (*)(const DataNode& value);

void registerShorthand(std::string_view key, Shorthand expand);

bool isSceneDocument(const DataNode& document);
bool isTemplateDocument(const DataNode& document);

/// A description with every `from:` in it replaced by what it names. These throw `DataError`.
DataNode expandObject(const DataNode& description);
/// The same for the template at a path, named after its file unless it says otherwise. Expanded once per run.
const DataNode& expandTemplate(std::string_view path);

/// Lays one expanded description over another: children are appended, the rest merges.
void layerObject(DataNode& base, const DataNode& top);
void expandShorthands(DataNode& description);

}  // namespace corvane
