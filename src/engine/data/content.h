#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

namespace corvane {

/// The files under content/, addressed by resource path: "Prefabs/Enemies/Scout" is Prefabs/Enemies/Scout.yaml, or the
/// entry "Scout" of a collection Prefabs/Enemies.yaml. A path can never leave the content folders.
///
/// A collection is a file with `entries:`, a map of names to documents; its other keys are defaults for all of them.
/// A value `$name` anywhere stands for that entry of `values:` in Theme.yaml.
class Content {
public:
    /// Adds a folder. Its files hide those of the same path in earlier folders.
    static void mount(const std::string& folder);
    /// Adds a file that exists only in memory, such as "Scenes/Test.yaml".
    static void addFile(std::string fileName, std::string text);

    static bool isValidPath(std::string_view path);

    /// The parsed document at a path, kept for the run; null when there is none.
    /// Throws `DataError` for a broken file or an invalid path.
    static const DataNode* find(std::string_view path);
    /// The document whose path is the text of `reference`; throws at the reference's line when there is none.
    static const DataNode& referencedBy(const DataNode& reference);
    /// `node` laid over the document that its `from:` names, and so on up the chain.
    static DataNode inherit(const DataNode& node);

    /// The text of the .txt or .json file at a path.
    static std::optional<std::string> readText(std::string_view path);

    /// The paths of the documents and texts below a folder (or in a collection), files sorted by name.
    static std::vector<std::string> list(std::string_view folder = {});

    /// What follows the last "/" of a path.
    static std::string nameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }
};

/// Marks a path as being expanded while this lives, and throws when it already is.
class CycleGuard {
public:
    explicit CycleGuard(const DataNode& reference);
    CycleGuard(const CycleGuard&) = delete;
    ~CycleGuard();
};

}  // namespace corvane
