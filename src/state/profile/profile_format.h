#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct PlayerData;

/// The stored form of a profile: Base64 of the scrambled LZ stream of its JSON.
class ProfileFormat {
public:
    struct Stored {
        std::string text;
        std::size_t compressedSize = 0;
    };
    static Stored write(const PlayerData& profile);

    enum class Accept { JsonOnly, OldXmlToo };
    /// The record as it was stored, not yet migrated. Safe on any text; throws `DataError` to say what is wrong with a
    /// text that holds no profile. A field that cannot be read keeps its default, and is listed in `unreadFields`.
    static PlayerData read(std::string_view text, Accept accept = Accept::OldXmlToo,
                           std::vector<std::string>* unreadFields = nullptr);

    static std::string writeXml(const PlayerData& profile);

    /// The scramble only keeps the text from being edited casually. It is part of the format, and no secret.
    static void encryptData(std::span<std::uint8_t> bytes);
    static void decryptData(std::span<std::uint8_t> bytes);
};

}  // namespace corvane
