/*
 * Checks the packer against hand-written streams, against a slow reference encoder and against
 * broken input. A stream is a five-byte header followed by tokens, which are either runs of
 * literal bytes or references back into the output. withHeader builds the expected streams, so a
 * change of the format has to be made there, in encodeByPlainScan and in the known cases together.
 */
#include "state/profile/lz_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace corvane {
namespace {

using Stream = std::vector<std::uint8_t>;

Stream bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The length is written lowest byte first: 1025 becomes 01 04 00.
Stream withHeader(std::size_t rawLength, const Stream& tokens, std::uint8_t magic = 0x89) {
    Stream stream{magic, 0x78};
    for (const int shift : {0, 8, 16}) stream.push_back(static_cast<std::uint8_t>(rawLength >> shift));
    stream.insert(stream.end(), tokens.begin(), tokens.end());
    return stream;
}

/// The format's definition: every position of the window is tried, earliest first.
Stream encodeByPlainScan(const Stream& input) {
    const int size = static_cast<int>(input.size());
    Stream tokens, pending;
    const auto flush = [&] {
        if (pending.empty()) return;
        // A run stores its size minus one. At most 128 literals keep this below 0x80, the bit that
        // marks a reference.
        tokens.push_back(pending.size() - 1);
        tokens.insert(tokens.end(), pending.begin(), pending.end());
        pending.clear();
    };
    for (int at = 0; at < size;) {
        // A reference takes two bytes. With literals pending, a match of two would save nothing
        // and would split the run, so three are needed.
        const int shortest = pending.empty() ? 2 : 3;
        int distance = 0, longest = 0;
        for (int start = std::max(0, at - 1023); start <= at - shortest; ++start) {
            int length = 0;
            while (length < std::min(size - at, 33) && input[start + length] == input[at + length]) ++length;
            // A tie keeps the earlier start, which is the larger distance. The match may also run
            // past at into bytes it produces itself.
            if (length > longest) longest = length, distance = at - start;
        }
        if (longest >= shortest) {
            flush();
            // Ten bits of distance are split 7 and 3, followed by length minus 2 in five bits.
            // This is why the window ends at 1023 and a match at 33.
            tokens.push_back(0x80 | (distance & 0x7F));
            tokens.push_back((distance >> 7) << 5 | (longest - 2));
            at += longest;
        } else {
            pending.push_back(input[at++]);
            if (pending.size() == 128) flush();
        }
    }
    flush();
    return withHeader(input.size(), tokens);
}

TEST(LZPacker, WritesAndReadsKnownStreams) {
    // In "abab" the match of two comes while literals are pending, so it stays literal. The
    // hundred letters are 3 literals plus matches of 33, 33 and 31, at distances 3, 36 and 69,
    // since the earliest start wins.
    const std::pair<std::string, Stream> cases[] = {
        {"", {}},
        {"abab", {0x03, 0x61, 0x62, 0x61, 0x62}},
        {"abcabcabc", {0x02, 0x61, 0x62, 0x63, 0x83, 0x04}},
        {std::string(100, 'a'), {0x02, 0x61, 0x61, 0x61, 0x83, 0x1F, 0xA4, 0x1F, 0xC5, 0x1D}},
    };
    for (const auto& [text, tokens] : cases) {
        EXPECT_EQ(LZPacker::Encode(bytesOf(text)), withHeader(text.size(), tokens)) << text;
        EXPECT_EQ(LZPacker::Decode(withHeader(text.size(), tokens)), bytesOf(text));
    }
}

TEST(LZPacker, IndexedSearchGivesTheBytesOfThePlainScan) {
    std::mt19937 random(1);
    for (const int alphabet : {1, 2, 3, 8, 40, 256}) {
        for (const int size : {1, 2, 3, 129, 1025, 4000}) {
            Stream input(size);
            for (auto& byte : input) byte = random() % alphabet;
            // Repeats just inside and just outside the window.
            if (size == 4000) std::copy_n(&input[500], 50, &input[500 + 1023]);
            if (size == 4000) std::copy_n(&input[2000], 50, &input[2000 + 1024]);

            const Stream packed = LZPacker::Encode(input);
            EXPECT_EQ(packed, encodeByPlainScan(input)) << alphabet << " letters, " << size << " bytes";
            EXPECT_EQ(LZPacker::Decode(packed), input);
        }
    }
}

TEST(LZPacker, ReadsTheOlderFormatWithSixLengthBits) {
    Stream tokens, expected;
    for (int run = 0; run < 3; ++run) {
        tokens.push_back(127);
        for (int i = 0; i < 128; ++i) {
            tokens.push_back(run * 50 + i);
            expected.push_back(run * 50 + i);
        }
    }
    // 0xC5 splits into 3 and 5 here: 3 * 128 = 384 and 5 + 2 = 7. With the newer split of three
    // and five bits the distance would be 768, before the start of the data.
    tokens.insert(tokens.end(), {0x80, 0xC5});  // distance 384, length 7
    expected.insert(expected.end(), {0, 1, 2, 3, 4, 5, 6});

    EXPECT_EQ(LZPacker::Decode(withHeader(expected.size(), tokens, 0x87)), expected);
}

TEST(LZPacker, RefusesMoreThanItsHeaderCanAnnounce) {
    // Three bytes of length would announce 0 for this, and the stream would read back as nothing.
    EXPECT_THROW(LZPacker::Encode(Stream(LZPacker::kMaxInputSize + 1)), std::length_error);
}

TEST(LZPacker, BrokenStreamsGiveNoBytes) {
    // One bad token discards the whole output, even the literals decoded before it. In the last
    // case one literal and a copy of two make 3 bytes where 2 were announced.
    const std::pair<const char*, Stream> cases[] = {
        {"short header", {0x89, 0x78, 1, 0}},
        {"unknown magic", withHeader(1, {0x00, 0x61}, 0x88)},
        {"literals past the end", withHeader(3, {0x02, 0x61, 0x62})},
        {"half a reference", withHeader(9, {0x00, 0x61, 0x81})},
        {"reference before the start", withHeader(9, {0x00, 0x61, 0x82, 0x00})},
        {"reference to itself", withHeader(9, {0x00, 0x61, 0x80, 0x00})},
        {"longer than announced", withHeader(2, {0x00, 0x61, 0x81, 0x00})},
    };
    for (const auto& [what, stream] : cases) EXPECT_EQ(LZPacker::Decode(stream), Stream{}) << what;
}

}  // namespace
}  // namespace corvane
