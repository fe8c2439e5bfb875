#include "engine/data/binary.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/data/nesting.h"

// Each value is a tag byte and its payload. Numbers and counts take seven bits a byte, lowest first, with the top bit
// set on all bytes but the last. Signed numbers keep their sign in the lowest bit; doubles are stored as their bits.

namespace corvane {
namespace {

/// Stored in players' files: never renumber. Zero is left out so that a blank buffer is not a value.
enum class Tag : std::uint8_t { Null = 1, False, True, Int, Float, Text, List, Map };

constexpr std::uint8_t kMoreFollows = 0x80;

struct Writer {
    std::vector<std::uint8_t> bytes;

    void putTag(Tag tag) { bytes.push_back(static_cast<std::uint8_t>(tag)); }

    void putNumber(std::uint64_t number) {
        for (; number >= kMoreFollows; number >>= 7) bytes.push_back(static_cast<std::uint8_t>(number | kMoreFollows));
        bytes.push_back(static_cast<std::uint8_t>(number));
    }

    void putSigned(std::int64_t number) { putNumber(number << 1 ^ number >> 63); }

    void putText(std::string_view text) {
        putNumber(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    void put(const DataNode::Entry& entry) {
        putText(entry.key);
        put(entry.value);
    }

    void putAll(const auto& items) {
        putNumber(items.size());
        for (const auto& item : items) put(item);
    }

    void put(const DataNode& node) {
        switch (node.kind()) {
            case DataNode::Kind::Null: return putTag(Tag::Null);
            case DataNode::Kind::Bool: return putTag(node.asBool() ? Tag::True : Tag::False);
            case DataNode::Kind::Int: putTag(Tag::Int); return putSigned(node.asInt64());
            case DataNode::Kind::Float:
                putTag(Tag::Float);
                return putNumber(std::bit_cast<std::uint64_t>(node.asDouble()));
            case DataNode::Kind::Text: putTag(Tag::Text); return putText(node.asText());
            case DataNode::Kind::List: putTag(Tag::List); return putAll(node.items());
            case DataNode::Kind::Map: putTag(Tag::Map); return putAll(node.entries());
        }
    }
};

/// Counts are never trusted for reserving memory: a false one just runs into the end of the data.
struct Reader {
    std::span<const std::uint8_t> rest;

    [[noreturn]] static void fail() { throw DataError({}, "the binary data is damaged"); }

    std::span<const std::uint8_t> take(std::uint64_t count) {
        if (count > rest.size()) fail();
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    std::uint64_t takeNumber() {
        std::uint64_t number = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint64_t byte = take(1).front();
            number |= byte % kMoreFollows << shift;
            if (byte < kMoreFollows) return number;
        }
        fail();
    }

    std::int64_t takeSigned() {
        const std::uint64_t number = takeNumber();
        return static_cast<std::int64_t>(number >> 1 ^ -(number & 1));
    }

    std::string takeText() {
        const auto text = take(takeNumber());
        return {text.begin(), text.end()};
    }

    DataNode takeList(std::size_t depth) {
        DataNode::List items;
        for (auto left = takeNumber(); left > 0; --left) items.push_back(takeNode(depth + 1));
        return items;
    }

    DataNode takeMap(std::size_t depth) {
        DataNode::Map entries;
        for (auto left = takeNumber(); left > 0; --left) entries.push_back({takeText(), takeNode(depth + 1)});
        return entries;
    }

    DataNode takeNode(std::size_t depth) {
        checkNesting(depth);
        switch (static_cast<Tag>(take(1).front())) {
            case Tag::Null: return {};
            case Tag::False: return false;
            case Tag::True: return true;
            case Tag::Int: return takeSigned();
            case Tag::Float: return std::bit_cast<double>(takeNumber());
            case Tag::Text: return takeText();
            case Tag::List: return takeList(depth);
            case Tag::Map: return takeMap(depth);
        }
        fail();
    }
};

}  // namespace

std::vector<std::uint8_t> toBinary(const DataNode& node) {
    Writer writer;
    writer.put(node);
    return std::move(writer.bytes);
}

DataNode parseBinary(std::span<const std::uint8_t> bytes) {
    Reader reader{bytes};
    DataNode node = reader.takeNode(0);
    if (std::ranges::any_of(reader.rest, [](std::uint8_t byte) { return byte != 0; })) Reader::fail();
    return node;
}

}  // namespace corvane
