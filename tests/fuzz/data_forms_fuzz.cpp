/*
 * Runs one fuzzer input through the JSON, XML, YAML and binary readers, the text formatter and the
 * base64 decoder. Refusing the input with the expected exception is fine; another exception, a
 * crash or a failed round trip ends the run.
 */
#include <cstdlib>

#include "engine/core/format.h"
#include "engine/data/base64.h"
#include "engine/data/binary.h"
#include "engine/data/json.h"
#include "engine/data/xml.h"
#include "engine/data/yaml.h"

using namespace corvane;

namespace {

/// Whatever a reader accepts must be writable, in forms that read back.
void checkWritable(const DataNode& node) {
    // Nodes are compared through their binary form; for JSON it is enough that the written text
    // parses.
    const auto bytes = toBinary(node);
    if (toBinary(parseBinary(bytes)) != bytes || !tryParseJson(toJson(node))) std::abort();
}

template <typename Refusal>
void mayRefuse(auto read) {
    try {
        read();
    } catch (const Refusal&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    mayRefuse<DataError>([&] { checkWritable(parseJson(text)); });
    mayRefuse<DataError>([&] { checkWritable(parseXml(text, "P")); });
    mayRefuse<DataError>([&] { checkWritable(parseYaml(text, "Fuzz.yaml")); });
    mayRefuse<DataError>([&] { checkWritable(parseBinary({data, size})); });
    mayRefuse<FormatError>([&] { formatText(text, -7, 1234.5f, "text"); });
    // Only the bytes must survive, not the input's own spelling.
    if (const auto bytes = fromBase64(text); bytes && fromBase64(toBase64(*bytes)) != bytes) std::abort();
    return 0;
}
