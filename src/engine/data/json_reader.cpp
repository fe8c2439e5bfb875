/*
 * Turns JSON text into a tree as the parser reports each piece. A container stays on the stack
 * `unfinished` while it is open; values go into the innermost one, and `close` hands a finished
 * container to its parent in the same way. A value that arrives with the stack empty becomes the
 * root.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/data/json.h"
#include "engine/data/nesting.h"

namespace corvane {
namespace {

/// Builds the tree straight from the parser's events, with no document in between.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    DataNode root;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    // 9223372036854775807 still fits an Int; from 9223372036854775808 on, the number becomes a
    // Float and may be rounded.
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return open(DataNode::list()); }
    bool start_object(std::size_t) override { return open(DataNode::map()); }
    bool end_array() override { return close(); }
    bool end_object() override { return close(); }
    bool key(std::string& name) override {
        // The value stays null until `add` fills the last entry. Duplicate keys are kept as
        // separate entries.
        unfinished.back().entries().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message starts with its own error code in brackets, and may quote a token of any length.
        constexpr std::size_t kMaxLength = 200;
        const std::string_view message = error.what();
        // Without a ']' `find` gives `npos`, and adding 1 wraps to 0, so the whole message is
        // kept.
        throw DataError({}, "JSON" + std::string(message.substr(message.find(']') + 1, kMaxLength)));
    }

private:
    bool add(DataNode node) {
        if (unfinished.empty()) {
            root = std::move(node);
        } else if (DataNode& parent = unfinished.back(); parent.isList()) {
            parent.items().push_back(std::move(node));
        } else {
            parent.entries().back().value = std::move(node);
        }
        return true;
    }

    bool open(DataNode container) {
        unfinished.push_back(std::move(container));
        // Counted after the push: 64 open containers pass, the 65th throws.
        checkNesting(unfinished.size());
        return true;
    }

    bool close() {
        DataNode finished = std::move(unfinished.back());
        // Popped before `add`, which would otherwise put the container back into the stack's top
        // instead of its parent.
        unfinished.pop_back();
        return add(std::move(finished));
    }

    std::vector<DataNode> unfinished;
};

}  // namespace

DataNode parseJson(std::string_view text) {
    TreeBuilder builder;
    // The result can be ignored, as `parse_error` throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<DataNode> tryParseJson(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace corvane
