/*
 * Turns a profile into its stored text and back. Writing takes the JSON through LZ compression, a
 * byte scramble and Base64; reading undoes these in reverse and picks the XML or JSON parser by
 * the first characters. The scramble depends on each byte's position, so both directions must
 * start at the first byte of the stream.
 */
#include "state/profile/profile_format.h"

#include "engine/core/text.h"
#include "engine/data/base64.h"
#include "engine/data/json.h"
#include "engine/data/unread_fields.h"
#include "engine/data/xml.h"
#include "state/profile/lz_packer.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

// The values and their order are part of the stored format: changing either makes scrambled
// profiles unreadable.
constexpr std::array profilePrimes{211, 47, 139, 83, 197, 29, 163};
constexpr std::string_view kXmlRoot = "PlayerData";
constexpr std::string_view kXmlStart = "<P";
/// Versions that stored XML paid the reward of a level at once, so at most the last two can still be due.
constexpr int kRewardsDueInXmlProfile = 2;

/// Old versions stored the stream as it is. Its second byte, which both magic numbers share, gives that away.
constexpr std::uint8_t kUnscrambledMark = LZPacker::LZ_MAGIC_NUMBER >> 8;
// A scrambled stream must not pass for an unscrambled one. With 47 at index 1, that could happen
// only for a mark of 104 or 232: 104 + 47 is 151, whose complement is 104.
static_assert(static_cast<std::uint8_t>(~(kUnscrambledMark + profilePrimes[1])) != kUnscrambledMark);

std::string unpack(std::string_view text) {
    std::optional<std::vector<std::uint8_t>> stream = fromBase64(text);
    if (!stream || stream->size() < 2) throw DataError({}, "it is not the Base64 of a stream");
    if ((*stream)[1] != kUnscrambledMark) ProfileFormat::decryptData(*stream);

    const std::vector<std::uint8_t> raw = LZPacker::Decode(*stream);
    if (raw.size() < 2) throw DataError({}, "its compressed stream is broken");

    // One bad byte in a name must not cost the whole profile.
    const std::string decoded(raw.begin(), raw.end());
    return isValidUtf8(decoded) ? decoded : fromCharacters(toCharacters(decoded));
}

PlayerData readXml(std::string_view xml) {
    const DataNode record = parseXml(xml, kXmlRoot);
    if (record.isNull()) record.failExpecting("a profile");
    auto profile = fromData<PlayerData>(record, {.isStrict = false});
    // Level 10 with nothing recorded gives 8, so 9 and 10 stay due. The inner max keeps a damaged,
    // very low level from overflowing the subtraction.
    profile.levelRewardGiven = std::max(profile.levelRewardGiven, std::max(profile.level, 0) - kRewardsDueInXmlProfile);
    return profile;
}

}  // namespace

ProfileFormat::Stored ProfileFormat::write(const PlayerData& profile) {
    const std::string json = profile.convertToJsonBytes();
    std::vector<std::uint8_t> stream =
        LZPacker::Encode({reinterpret_cast<const std::uint8_t*>(json.data()), json.size()});
    encryptData(stream);
    return {toBase64(stream), stream.size()};
}

PlayerData ProfileFormat::read(std::string_view text, Accept accept, std::vector<std::string>* unreadFields) {
    const std::string raw = unpack(text);
    // Nothing hands this object to the parsers, yet its problems are read after them, so it must
    // exist before parsing starts.
    UnreadFields unread;
    PlayerData profile = accept == Accept::OldXmlToo && raw.starts_with(kXmlStart)
                             ? readXml(raw)
                             : PlayerData::migrateFromJson(parseJson(raw));
    if (unreadFields) *unreadFields = std::move(unread.problems);
    return profile;
}

std::string ProfileFormat::writeXml(const PlayerData& profile) { return toXml(toData(profile), kXmlRoot); }

void ProfileFormat::encryptData(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // At index 0, 100 + 211 is 311, whose complement has the low byte 200. Decryption takes
        // 211 from the complement of 200, and the low byte is 100 again.
        bytes[i] = static_cast<std::uint8_t>(~(bytes[i] + profilePrimes[i % profilePrimes.size()]));
    }
}

void ProfileFormat::decryptData(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(~bytes[i] - profilePrimes[i % profilePrimes.size()]);
    }
}

}  // namespace corvane
