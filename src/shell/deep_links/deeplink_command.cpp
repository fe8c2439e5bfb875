#include "shell/deep_links/deeplink_command.h"

#include <algorithm>

#include "engine/core/text.h"
#include "state/debug.h"

namespace corvane {

DeeplinkCommand::DeeplinkCommand(std::string_view text) : trimmedText(trim(text)), words(split(trimmedText, ' ')) {}

std::string DeeplinkCommand::keyword() const { return toLower(word(0)); }

std::string DeeplinkCommand::word(std::size_t index) const { return index < words.size() ? trim(words[index]) : ""; }

std::optional<int> DeeplinkCommand::grantAmount() const {
    const std::string text = word(1);
    if (text.empty()) return 0;
    const std::optional<int> amount = parseInt(text);
    if (!amount || *amount < 0) {
        Debug::LogWarning("Skipping a deep-link command whose amount is not one to give: " + trimmedText);
        return std::nullopt;
    }
    return amount;
}

std::optional<int> DeeplinkCommand::tokenCount() const {
    const std::string text = word(2);
    if (text.empty()) return 1;
    const int count = parseInt(text).value_or(0);
    if (count < 0 || count > kMostTokens) {
        Debug::LogWarning("Skipping a deep-link command whose count is not one to give: " + trimmedText);
        return std::nullopt;
    }
    return count;
}

std::optional<std::string> DeeplinkCommand::knownId(bool (*isKnown)(const std::string& id)) const {
    std::string id = toUpper(word(1));
    if (!id.empty() && isKnown(id)) return id;
    if (!id.empty()) Debug::LogWarning("Skipping a deep-link command whose id is unknown: " + trimmedText);
    return std::nullopt;
}

bool DeeplinkCommand::isAddress(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == 0 || schemeEnd == std::string_view::npos) return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeCharacter = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    const std::string_view scheme = text.substr(0, schemeEnd);
    if (!isLetter(scheme.front()) || !std::ranges::all_of(scheme, isSchemeCharacter)) return false;
    return std::ranges::none_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

bool DeeplinkCommand::isBundleWord(std::string_view keyword) {
    return keyword == "bundle" || keyword == "coinsprice" || keyword == "gemsprice" || keyword == "iap";
}

}  // namespace corvane
