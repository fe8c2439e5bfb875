/*
 * Writes a tree as JSON by appending to one string, depth first. `write` picks the form by kind
 * and recurses through `writeAll` for lists and maps, whose entries have their own overload.
 * `depth` counts the open containers and sets the indentation.
 */
#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "engine/core/text.h"
#include "engine/data/json.h"

namespace corvane {
namespace {

class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout) : isIndented(layout == JsonLayout::Indented) {}

    // Callable only on a temporary, since it moves the text out and leaves the writer spent.
    std::string document(const DataNode& node) && {
        write(node);
        return std::move(out);
    }

private:
    void write(const DataNode& node) {
        switch (node.kind()) {
            case DataNode::Kind::Null: out += "null"; break;
            case DataNode::Kind::Bool:
            case DataNode::Kind::Int: out += node.asText(); break;
            case DataNode::Kind::Float: writeFloat(node); break;
            case DataNode::Kind::Text: writeText(node.asText()); break;
            case DataNode::Kind::List: writeAll('[', node.items(), ']'); break;
            case DataNode::Kind::Map: writeAll('{', node.entries(), '}'); break;
        }
    }

    void write(const DataNode::Entry& entry) {
        writeText(entry.key);
        out += isIndented ? ": " : ":";
        write(entry.value);
    }

    template <typename Items>
    void writeAll(char open, const Items& items, char close) {
        out += open;
        ++depth;
        for (const auto& item : items) {
            // The items lie in one vector, so an address equal to `data()` marks the first, which
            // gets no comma.
            if (&item != items.data()) out += ',';
            breakLine();
            write(item);
        }
        // Lowered before the line break, so the closing bracket is indented like the line that
        // opened it. An empty container stays on one line.
        --depth;
        if (!items.empty()) breakLine();
        out += close;
    }

    void writeFloat(const DataNode& node) {
        constexpr double kLargestExactWhole = 1ll << 53;
        const double number = node.asDouble();
        if (!std::isfinite(number)) {
            out += "null";
        } else if (std::trunc(number) == number && std::abs(number) <= kLargestExactWhole) {
            // Keeps a decimal point, so 3.0 is read back as a Float and not as the Int 3.
            fmt::format_to(std::back_inserter(out), "{:.1f}", number);
        } else {
            out += node.asText();
        }
    }

    void writeText(std::string_view text) {
        // The way through characters replaces the invalid bytes, so the second call passes this
        // check.
        if (!isValidUtf8(text)) return writeText(fromCharacters(toCharacters(text)));
        out += '"';
        for (const char byte : text) {
            switch (byte) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default: writePlain(byte);
            }
        }
        out += '"';
    }

    // Unsigned, because a UTF-8 byte such as 0xC3 would be negative as a signed char and pass for
    // a control character.
    void writePlain(unsigned char byte) {
        if (byte < ' ') {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", byte);
        } else {
            out += static_cast<char>(byte);
        }
    }

    void breakLine() {
        if (isIndented) out.append("\n").append(2 * depth, ' ');
    }

    std::string out;
    std::size_t depth = 0;
    bool isIndented;
};

}  // namespace

std::string toJson(const DataNode& node, JsonLayout layout) { return JsonWriter(layout).document(node); }

}  // namespace corvane
