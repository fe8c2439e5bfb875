/*
 * Finds, parses and caches content documents, and lists what exists. `Content::find` is the
 * centre: on a cache miss it loads a YAML file, or else an entry of the parent path's collection,
 * which it gets by calling itself. Theme values are filled in during loading, so cached documents
 * already hold them. All functions share the `ContentState` of the run. A folder has to be mounted
 * before the paths it should override are first looked up, because parsed documents stay cached.
 */
#include "engine/data/content.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/run_state.h"
#include "engine/core/string_map.h"
#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/data/yaml.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kThemePath = "Theme";
constexpr std::string_view kDocumentExtension = ".yaml";
constexpr std::array<std::string_view, 2> kTextExtensions = {".txt", ".json"};

struct ContentState {
    std::vector<fs::path> folders;
    std::map<std::string, std::string> memoryFiles;
    /// Missing documents are remembered too.
    StringMap<std::optional<DataNode>> documents;
    // A stack that `CycleGuard` pushes to and pops from; the innermost path is last.
    std::vector<std::string> pathsBeingExpanded;
};

ContentState& content() { return runState<ContentState>(); }

// Run whenever files are added, as a path that was missing may now exist. Parsed documents stay,
// and with them the pointers that `find` gave out.
void forgetMissingDocuments() {
    std::erase_if(content().documents, [](const auto& entry) { return !entry.second; });
}

void requireValid(std::string_view path, SourceLocation where = {}) {
    if (Content::isValidPath(path)) return;
    throw DataError(where, "'" + std::string(path) + "' is not a path inside the content folder");
}

/// A link could still lead out of the folder, whatever the path looks like.
bool isFileInside(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    const fs::path real = fs::canonical(file, error);
    // Compares whole path components, so /data/content2 does not count as inside /data/content.
    // `folder` must be canonical already, which `mount` sees to.
    return !error && std::ranges::mismatch(folder, real).in1 == folder.end();
}

std::optional<std::string> readFile(const std::string& fileName) {
    if (const auto found = content().memoryFiles.find(fileName); found != content().memoryFiles.end()) {
        return found->second;
    }
    // Files in memory come first, then the folder mounted last. A file that exists but cannot be
    // opened throws; an earlier folder does not step in for it.
    for (auto folder = content().folders.rbegin(); folder != content().folders.rend(); ++folder) {
        if (!isFileInside(*folder / fileName, *folder)) continue;
        const std::ifstream file(*folder / fileName, std::ios::binary);
        if (!file) throw DataError(SourceLocation::inFile(fileName), "the file cannot be read");
        return (std::ostringstream() << file.rdbuf()).str();
    }
    return std::nullopt;
}

std::vector<std::string> keysOf(const DataNode& map) {
    std::vector<std::string> keys;
    for (const DataNode::Entry& entry : map.entries()) keys.push_back(entry.key);
    return keys;
}

void substituteThemeValue(DataNode& node) {
    const std::string text = node.asText();
    // Only a text that starts with `$` and a letter is a theme value: `$accent` looks up "accent",
    // while `$5` and a lone `$` stay as text.
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return;

    const DataNode* theme = Content::find(kThemePath);
    const DataNode* values = theme ? theme->find("values") : nullptr;
    const DataNode* value = values ? values->find(text.substr(1)) : nullptr;
    // A missing theme, a theme without `values` and an unknown name all end here.
    if (!value) node.fail(unknownName("theme value", text.substr(1), keysOf(values ? *values : DataNode())));
    const SourceLocation where = node.location;
    node = *value;
    // Keeps the place of use, so that later errors point to the document and not to the theme.
    node.location = where;
}

void substituteThemeValues(DataNode& node) {
    if (node.isText()) {
        substituteThemeValue(node);
    } else if (node.isList()) {
        for (DataNode& item : node.items()) substituteThemeValues(item);
    } else if (node.isMap()) {
        for (DataNode::Entry& entry : node.entries()) substituteThemeValues(entry.value);
    }
}

// For "Prefabs/Enemies/Scout" this takes "Scout" from the collection "Prefabs/Enemies", which may
// itself be an entry of another collection. The path gets shorter with each step, so the recursion
// ends. Theme values were filled in when the collection's file was loaded.
std::optional<DataNode> loadCollectionEntry(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const DataNode* collection = slash == std::string_view::npos ? nullptr : Content::find(path.substr(0, slash));
    const DataNode* entries = collection ? collection->find("entries") : nullptr;
    const DataNode* entry = entries ? entries->find(path.substr(slash + 1)) : nullptr;
    if (!entry) return std::nullopt;

    DataNode document = DataNode::map();
    for (const DataNode::Entry& shared : collection->entries()) {
        if (shared.key != "entries") document.entries().push_back(shared);
    }
    // The entry is laid over the shared keys. An entry with no content is still a document, made
    // of the defaults alone.
    if (!entry->isNull()) document.merge(*entry);
    document.location = entry->location;
    return document;
}

std::optional<DataNode> loadDocument(std::string_view path) {
    const std::string fileName = std::string(path) + std::string(kDocumentExtension);
    const std::optional<std::string> text = readFile(fileName);
    // A file of its own takes precedence over a collection entry with the same path.
    if (!text) return loadCollectionEntry(path);

    DataNode document = parseYaml(*text, fileName);
    // The theme is left out because it is not cached until this returns: looking up its values
    // here would load it again without end.
    if (path != kThemePath) substituteThemeValues(document);
    return document;
}

// Paths are relative to their folder, so a file found in several folders, or also in memory,
// appears once.
std::set<fs::path> allFiles() {
    std::set<fs::path> files;
    for (const auto& [fileName, text] : content().memoryFiles) files.insert(fileName);
    for (const fs::path& folder : content().folders) {
        std::error_code error;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, error)) {
            if (file.is_regular_file(error)) files.insert(file.path().lexically_relative(folder));
        }
    }
    return files;
}

// Replaces a collection by its entries, at any depth; the collection's own path is not listed.
// This parses and caches the documents it visits.
void listDocuments(const std::string& path, std::vector<std::string>& paths) {
    try {
        const DataNode* document = Content::find(path);
        if (const DataNode* entries = document ? document->find("entries") : nullptr) {
            for (const std::string& name : keysOf(*entries)) listDocuments(path + "/" + name, paths);
            return;
        }
    } catch (const DataError&) {
        // A broken file is still listed; whoever loads it gets the error.
    }
    paths.push_back(path);
}

}  // namespace

void Content::mount(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw std::runtime_error("The content folder " + folder + " does not exist");
    content().folders.push_back(fs::canonical(folder));
    forgetMissingDocuments();
}

void Content::addFile(std::string fileName, std::string text) {
    // The cache key has no extension: "Scenes/Test.yaml" drops "Scenes/Test". Pointers that `find`
    // gave for that document end here. This has to come before `fileName` is moved from.
    content().documents.erase(fs::path(fileName).replace_extension());
    content().memoryFiles[std::move(fileName)] = std::move(text);
    forgetMissingDocuments();
}

bool Content::isValidPath(std::string_view path) {
    // Refusing a leading dot rules out `.` and `..` as well as hidden files. The character is
    // taken as unsigned so that UTF-8 bytes above 127 do not count as control characters.
    const auto isPlainName = [](const std::string& name) {
        return !name.empty() && !name.starts_with('.') &&
               std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; });
    };
    return std::ranges::all_of(split(path, '/'), isPlainName);
}

const DataNode* Content::find(std::string_view path) {
    auto found = content().documents.find(path);
    if (found == content().documents.end()) {
        // Checking on a miss is enough, since only valid paths get into the cache.
        requireValid(path);
        // Loading may add other documents to the map, so `found` is set anew from `emplace`. If
        // loading throws, nothing is stored and the next call tries again.
        found = content().documents.emplace(path, loadDocument(path)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const DataNode& Content::referencedBy(const DataNode& reference) {
    const std::string path = reference.asText();
    // `find` checks too, but without a location; checking first puts the error at the reference.
    requireValid(path, reference.location);
    const DataNode* document = find(path);
    if (document) return *document;

    const std::vector<std::string> known = list();
    // A path can be listed and still give no document: a .txt or .json file, or a link that leads
    // out of the folder.
    if (std::ranges::count(known, path)) reference.fail("'" + path + "' is not a YAML file inside the content folder");
    reference.fail(unknownName("resource", path, known));
}

DataNode Content::inherit(const DataNode& node) {
    const DataNode* from = node.find("from");
    if (!from) return node;

    // Stays in place through the recursion below, so a chain that returns to an open path throws
    // instead of running on.
    const CycleGuard guard(*from);
    DataNode merged = inherit(referencedBy(*from));
    merged.merge(node);
    // The base has already lost its own `from`, so this removes the one that came from `node`. The
    // result can be passed in again unchanged.
    merged.take("from");
    return merged;
}

std::optional<std::string> Content::readText(std::string_view path) {
    // Unlike `find`, an invalid path gives no text and does not throw. Texts are not cached, and
    // .txt is tried before .json.
    if (!isValidPath(path)) return std::nullopt;
    for (const std::string_view extension : kTextExtensions) {
        if (auto text = readFile(std::string(path) + std::string(extension))) return text;
    }
    return std::nullopt;
}

std::vector<std::string> Content::list(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Prefabs" from also matching "PrefabsOld/Scout".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    for (fs::path file : allFiles()) {
        const std::string extension = file.extension();
        const std::string path = file.replace_extension();
        // The added slash lets Prefabs/Enemies.yaml through when the folder is "Prefabs/Enemies",
        // as it may be a collection with that name.
        if (!(path + "/").starts_with(prefix)) continue;
        if (extension == kDocumentExtension) {
            listDocuments(path, paths);
        } else if (std::ranges::find(kTextExtensions, extension) != kTextExtensions.end()) {
            paths.push_back(path);
        }
    }
    // If that file turned out to be no collection, its own path was listed, and it goes here
    // because it is not below the folder.
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    return paths;
}

CycleGuard::CycleGuard(const DataNode& reference) {
    std::vector<std::string>& open = content().pathsBeingExpanded;
    const std::string path = reference.asText();
    if (const auto first = std::ranges::find(open, path); first != open.end()) {
        // With A, B and C open, a new B gives "cycle: B -> C -> B". Nothing has been pushed yet,
        // which is right, since the destructor does not run when the constructor throws.
        reference.fail("cycle: " + join(std::vector(first, open.end()), " -> ") + " -> " + path);
    }
    open.push_back(path);
}

// Removes the last path, whichever it is, so guards must end in the reverse order of their
// creation, as local variables do.
CycleGuard::~CycleGuard() { content().pathsBeingExpanded.pop_back(); }

}  // namespace corvane
