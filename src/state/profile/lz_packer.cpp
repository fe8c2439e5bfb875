#include "state/profile/lz_packer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace corvane {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t kHeaderSize = 5;
constexpr int kMaxLiteralRun = 128;
constexpr int kReferenceFlag = 0x80;
constexpr int kLowDistanceBits = 7;
constexpr int kLowDistanceMask = 0x7F;

/// How a format divides the 15 bits of a back-reference between distance and length.
struct LzParams {
    int lengthBits;
    int shortestMatch;
    int lzLengthMask;
    int lzMaxDistance;
    int lzMaxWorldLength;
};

constexpr LzParams initLzParams(int lengthBits, int minWordLength) {
    return {.lengthBits = lengthBits,
            .shortestMatch = minWordLength - 1,
            .lzLengthMask = (1 << lengthBits) - 1,
            .lzMaxDistance = 1 << (15 - lengthBits),
            .lzMaxWorldLength = minWordLength + (1 << lengthBits) - 2};
}

constexpr LzParams kCurrent = initLzParams(LZPacker::LZ_LENGTH_BITS, LZPacker::LZ_MIN_WORD_LENGTH);
constexpr LzParams kVersion1 =
    initLzParams(LZPacker::LZ_LENGTH_BITS_SAVE_VERSION_1, LZPacker::LZ_MIN_WORD_LENGTH_SAVE_VERSION_1);

struct Match {
    int start = 0;
    int length = 0;
};

/// Finds the matches that a scan of the whole window would, but visits only the positions that begin with the right
/// two bytes. The chains run forwards because the format prefers the earliest of equally long matches.
class MatchFinder {
public:
    explicit MatchFinder(ByteSpan input)
        : bytes(input.data()), size(static_cast<int>(input.size())), earliest(kChainCount, size), next(input.size()) {
        for (int position = size - 2; position >= 0; --position) {
            int& head = earliest[chainOf(position)];
            next[position] = head;
            head = position;
        }
    }

    /// Positions must be asked for in increasing order.
    std::optional<Match> FindLongestMatch(int position, int minMatchLength) {
        const int patternLength = std::min(size - position, kCurrent.lzMaxWorldLength);
        if (patternLength < minMatchLength) return std::nullopt;

        int& head = earliest[chainOf(position)];
        while (head <= position - kCurrent.lzMaxDistance) head = next[head];

        Match best{.length = minMatchLength - 1};
        for (int start = head; start <= position - minMatchLength; start = next[start]) {
            if (bytes[start + best.length] != bytes[position + best.length]) continue;
            int length = 0;
            while (length < patternLength && bytes[start + length] == bytes[position + length]) ++length;
            if (length > best.length) best = {start, length};
            if (length == patternLength) break;
        }
        return best.length >= minMatchLength ? std::optional(best) : std::nullopt;
    }

private:
    static constexpr int kChainCount = 1 << 13;

    int chainOf(int position) const { return (bytes[position] << 5) ^ bytes[position + 1]; }

    const std::uint8_t* bytes;
    int size;
    std::vector<int> earliest;  ///< Per chain, its first position that is still inside the window.
    std::vector<int> next;      ///< Per position, the following one of its chain.
};

void append(std::vector<std::uint8_t>& output, std::initializer_list<int> values) {
    for (const int value : values) output.push_back(static_cast<std::uint8_t>(value));
}

void writeLiterals(std::vector<std::uint8_t>& output, ByteSpan literals) {
    if (literals.empty()) return;
    append(output, {static_cast<int>(literals.size()) - 1});
    output.insert(output.end(), literals.begin(), literals.end());
}

void writeReference(std::vector<std::uint8_t>& output, int distance, int length) {
    append(output, {kReferenceFlag | (distance & kLowDistanceMask),
                    ((distance >> kLowDistanceBits) << kCurrent.lengthBits) | (length - kCurrent.shortestMatch)});
}

std::optional<LzParams> formatOf(ByteSpan stream) {
    if (stream.size() < kHeaderSize) return std::nullopt;
    switch (stream[0] | stream[1] << 8) {
        case LZPacker::LZ_MAGIC_NUMBER: return kCurrent;
        case LZPacker::LZ_MAGIC_NUMBER_SAVE_VERSION_1: return kVersion1;
        default: return std::nullopt;
    }
}

/// Appends the bytes of the first token and returns how long the token was; 0 if it is broken.
std::size_t readToken(ByteSpan tokens, const LzParams& format, std::vector<std::uint8_t>& output) {
    if (tokens.size() < 2) return 0;
    if (!(tokens[0] & kReferenceFlag)) {
        const std::size_t count = tokens[0] + 1u;
        if (count >= tokens.size()) return 0;
        const ByteSpan literals = tokens.subspan(1, count);
        output.insert(output.end(), literals.begin(), literals.end());
        return count + 1;
    }

    const std::size_t distance = (tokens[0] & kLowDistanceMask) | (tokens[1] >> format.lengthBits) << kLowDistanceBits;
    if (distance == 0 || distance > output.size()) return 0;
    // Byte by byte, because a copy may overlap what it produces.
    const int length = (tokens[1] & format.lzLengthMask) + format.shortestMatch;
    for (int i = 0; i < length; ++i) output.push_back(output[output.size() - distance]);
    return 2;
}

}  // namespace

std::vector<std::uint8_t> LZPacker::Encode(ByteSpan inputBuffer) {
    if (inputBuffer.size() > kMaxInputSize) throw std::length_error("Too much data to compress");
    const int size = static_cast<int>(inputBuffer.size());

    std::vector<std::uint8_t> output;
    output.reserve(kHeaderSize + size + size / kMaxLiteralRun + 1);
    append(output, {LZ_MAGIC_NUMBER, LZ_MAGIC_NUMBER >> 8, size, size >> 8, size >> 16});

    MatchFinder finder(inputBuffer);
    int position = 0;
    int pending = 0;
    const auto flushPending = [&] {
        writeLiterals(output, inputBuffer.subspan(position - pending, pending));
        pending = 0;
    };
    while (position < size) {
        // Interrupting a literal run costs a byte, so a match there has to be one longer to pay.
        const int minMatchLength = kCurrent.shortestMatch + (pending > 0 ? 1 : 0);
        if (const auto match = finder.FindLongestMatch(position, minMatchLength)) {
            flushPending();
            writeReference(output, position - match->start, match->length);
            position += match->length;
        } else {
            ++position;
            if (++pending == kMaxLiteralRun) flushPending();
        }
    }
    flushPending();
    return output;
}

std::vector<std::uint8_t> LZPacker::Decode(ByteSpan inputBuffer) {
    const auto format = formatOf(inputBuffer);
    if (!format) return {};
    const std::size_t rawLength = inputBuffer[2] | inputBuffer[3] << 8 | inputBuffer[4] << 16;

    std::vector<std::uint8_t> output;
    for (ByteSpan tokens = inputBuffer.subspan(kHeaderSize); !tokens.empty();) {
        const std::size_t tokenSize = readToken(tokens, *format, output);
        if (tokenSize == 0 || output.size() > rawLength) return {};
        tokens = tokens.subspan(tokenSize);
    }
    return output;
}

}  // namespace corvane
