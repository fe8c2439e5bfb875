/*
 * Decodes the raw input, ignoring the result, then aborts unless encoding and decoding it restores
 * the same bytes.
 */
#include <algorithm>
#include <cstdlib>

#include "state/profile/lz_packer.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span input(data, size);
    LZPacker::Decode(input);
    if (!std::ranges::equal(LZPacker::Decode(LZPacker::Encode(input)), input)) std::abort();
    return 0;
}
