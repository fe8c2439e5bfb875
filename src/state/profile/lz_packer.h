#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

/// The compressor of saved data: a small LZ77 coder. Its output is a file format; see docs/state.md.
class LZPacker {
public:
    static constexpr int LZ_MAGIC_NUMBER = 0x7889;
    static constexpr int LZ_LENGTH_BITS = 5;
    static constexpr int LZ_MIN_WORD_LENGTH = 3;
    static constexpr int LZ_MAGIC_NUMBER_SAVE_VERSION_1 = 0x7887;
    static constexpr int LZ_LENGTH_BITS_SAVE_VERSION_1 = 6;
    static constexpr int LZ_MIN_WORD_LENGTH_SAVE_VERSION_1 = 3;

    /// The header has three bytes for the length.
    static constexpr std::size_t kMaxInputSize = 0xFFFFFF;

    /// Always writes the current format. Throws std::length_error above kMaxInputSize.
    static std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> inputBuffer);

    /// Reads either format. A stream that is not ours, or whose tokens reach outside the input or the announced
    /// length, gives no bytes.
    static std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> inputBuffer);
};

}  // namespace corvane
