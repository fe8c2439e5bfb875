/*
 * Builds stored profile text from raw JSON or XML, so that a test can put any content, even
 * broken, under the `profile` setting and load it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/data/base64.h"
#include "engine/data/settings.h"
#include "state/profile/lz_packer.h"
#include "state/profile/profile_format.h"
#include "support/game_test.h"

namespace corvane {

/// The stored form of any JSON or XML.
inline std::string storedText(std::string_view raw, bool isScrambled = true) {
    std::vector<std::uint8_t> stream = LZPacker::Encode(std::vector<std::uint8_t>(raw.begin(), raw.end()));
    // Scrambling works on the packed bytes, so it has to come between packing and Base64.
    if (isScrambled) ProfileFormat::encryptData(stream);
    return toBase64(stream);
}

class StoredProfileTest : public GameTest {
protected:
    static std::string stored() { return settings().getText("profile"); }

    static bool load(std::string_view raw) {
        settings().setText("profile", storedText(raw));
        // With `true`, a text that cannot be read leaves a new profile behind and the result is
        // false.
        return hub().loadPlayerData(true);
    }
};

}  // namespace corvane
