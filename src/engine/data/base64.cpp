/*
 * Converts bytes to Base64 and back, three bytes to four digits. The encoder works group by group,
 * while the decoder collects six bits a digit and emits a byte whenever it has eight; its table is
 * the inverse of the encoder's alphabet.
 */
#include "engine/data/base64.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotADigit = -1;

constexpr auto kDigitValues = [] {
    std::array<int, 256> values;
    values.fill(kNotADigit);
    for (int i = 0; i < std::ssize(kAlphabet); ++i) values[kAlphabet[i]] = i;
    return values;
}();

}  // namespace

std::string toBase64(std::span<const std::uint8_t> bytes) {
    // Rounds up to whole groups. Starting with `=` everywhere means that places no digit
    // overwrites are already padding.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    for (std::size_t in = 0, out = 0; in < bytes.size(); in += 3, out += 4) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - in);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= bytes[in + i] << (16 - 8 * i);
        // `count` bytes need `count + 1` digits: the single byte 77 gives digits 19 and 16, hence
        // "TQ==".
        for (std::size_t i = 0; i <= count; ++i) text[out + i] = kAlphabet[group >> (18 - 6 * i) & 63];
    }
    return text;
}

std::string toBase64(std::string_view text) {
    return toBase64(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    std::size_t bitCount = 0, padding = 0;
    for (const unsigned char letter : text) {
        if (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n') continue;
        if (letter == '=') {
            ++padding;
            continue;
        }
        // Padding may only end the text, so a digit after it is refused.
        if (kDigitValues[letter] == kNotADigit || padding > 0) return {};
        bits = bits << 6 | kDigitValues[letter];
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // Bits already used stay in the buffer; the cast drops them here, and later shifts push
        // them out.
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    // Each padding sign stands for two bits that the last digit had to spare.
    if (padding > 2 || bitCount != 2 * padding) return {};
    return bytes;
}

}  // namespace corvane
