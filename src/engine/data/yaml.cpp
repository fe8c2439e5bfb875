/*
 * Builds a `DataNode` tree from the events of yaml-cpp's parser. Scalars and aliases go straight
 * to `place`; a list or map waits on the `open` stack from its start event to its end event and is
 * then placed in the container around it. `grow` charges each node to `expandedSize` before it is
 * stored, so a file past the limit stops there. `parseYaml` runs the parser and turns its
 * exceptions into `DataError` with a line.
 */
#include "engine/data/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

namespace corvane {
namespace {

constexpr std::size_t kMaxDepth = 100;
/// What one file may hold once each alias stands for a copy of its anchor, in values and characters. Far beyond any of
/// the game's files, it keeps a few lines of nested aliases from filling the memory.
constexpr std::size_t kMaxExpandedSize = 1 << 20;

class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view fileName) : file(SourceLocation::inFile(fileName).file) {
        // Empty text raises no node events, so this is the location that its root keeps.
        root.location = {file, 1};
    }

    // yaml-cpp counts lines from 0.
    SourceLocation locate(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

    DataNode root;

private:
    struct OpenNode {
        DataNode node;
        YAML::anchor_t anchor;
        // The key of a map whose value has not come yet; stays empty in a list.
        std::optional<DataNode> key;
        /// `expandedSize` before the node began.
        std::size_t sizeBefore;
    };

    struct Anchored {
        DataNode node;
        std::size_t size;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        grow(1, mark);
        place(at(mark, {}), anchor, 1);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        grow(1 + text.size(), mark);
        place(at(mark, text), anchor, 1 + text.size());
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchored.find(anchor);
        // A container enters `anchored` only at its end, so the alias in `&a [*a]` finds nothing
        // here.
        if (found == anchored.end()) throw DataError(locate(mark), "a value cannot contain itself");
        // Charged before the copy is placed, at the full size of the anchored node, including what
        // aliases inside it added.
        grow(found->second.size, mark);
        place(found->second.node, YAML::NullAnchor, found->second.size);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        grow(1, mark);
        begin(at(mark, DataNode::list()), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        grow(1, mark);
        begin(at(mark, DataNode::map()), anchor);
    }
    void OnSequenceEnd() override { end(); }
    void OnMapEnd() override { end(); }

    DataNode at(const YAML::Mark& mark, DataNode node) const {
        node.location = locate(mark);
        return node;
    }

    void begin(DataNode node, YAML::anchor_t anchor) {
        // 100 containers may be open at once; the next one is refused.
        if (open.size() == kMaxDepth) node.fail("nested too deeply");
        // `grow` has already counted the container itself, so 1 is taken off again. `[a, bc]` adds
        // 1 + 2 + 3, and `end` arrives at a size of 6.
        open.push_back({std::move(node), anchor, std::nullopt, expandedSize - 1});
    }

    void end() {
        OpenNode finished = std::move(open.back());
        // Popped before placing, so that `place` finds the parent on top of the stack.
        open.pop_back();
        place(std::move(finished.node), finished.anchor, expandedSize - finished.sizeBefore);
    }

    void grow(std::size_t size, const YAML::Mark& mark) {
        expandedSize += size;
        if (expandedSize > kMaxExpandedSize) {
            throw DataError(locate(mark), "the file grows beyond " + std::to_string(kMaxExpandedSize) +
                                              " values and characters here, counting each alias in full");
        }
    }

    /// `size` is what the node adds to the file's expanded size.
    void place(DataNode node, YAML::anchor_t anchor, std::size_t size) {
        // The copy has to be taken here, since each branch below moves the node away.
        if (anchor != YAML::NullAnchor) anchored[anchor] = {node, size};
        if (open.empty()) {
            root = std::move(node);
        } else if (OpenNode& parent = open.back(); parent.node.isList()) {
            parent.node.items().push_back(std::move(node));
        } else if (!parent.key) {
            // Inside a map, nodes come as key and value in turn. The first is parked here; the
            // second completes the entry and empties `key` for the next pair.
            parent.key = std::move(node);
        } else {
            addEntry(parent.node, *std::exchange(parent.key, std::nullopt), std::move(node));
        }
    }

    static void addEntry(DataNode& map, const DataNode& key, DataNode value) {
        const std::string name = key.asText();
        if (map.find(name)) key.fail("'" + name + "' is given twice");
        // Complaints about a value should point at the line of its key.
        value.location = key.location;
        map.entries().push_back({name, std::move(value)});
    }

    const char* file;
    std::vector<OpenNode> open;
    std::map<YAML::anchor_t, Anchored> anchored;
    /// Values and characters so far.
    std::size_t expandedSize = 0;
};

}  // namespace

DataNode parseYaml(std::string_view text, std::string_view fileName) {
    TreeBuilder builder(fileName);
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // `msg` is the bare message; `what()` would repeat the position.
        throw DataError(builder.locate(error.mark), error.msg);
    }
    // A member of a local is not moved implicitly on return, so without this the whole tree would
    // be copied.
    return std::move(builder.root);
}

}  // namespace corvane
