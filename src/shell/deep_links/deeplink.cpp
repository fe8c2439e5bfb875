#include "shell/deep_links/deeplink.h"

#include "engine/core/text.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr auto kGrantSource = "Deeplink";

Ref<Deeplink> _instance;

/// One of a link's parts between semicolons.
class Command {
public:
    explicit Command(std::string_view text) : words(split(trim(text), ' ')) {}

    std::string keyword() const { return toLower(word(0)); }
    /// 0 when it is missing or no integer.
    int amount() const { return parseInt(word(1)).value_or(0); }

private:
    std::string word(size_t index) const { return index < words.size() ? trim(words[index]) : ""; }

    std::vector<std::string> words;
};

// TODO(shop): the commands for tokens, weapons, chests, tiers, menu panels and addresses.
void run(const Command& command) {
    GameData& hub = *GameData::Instance();
    const std::string keyword = command.keyword();
    if (keyword == "addcoins") {
        hub.addCoins(command.amount(), kGrantSource, true);
    } else if (keyword == "addgems") {
        hub.addGems(command.amount(), kGrantSource, true);
    } else if (keyword == "addcrystals") {
        hub.addCrystals(command.amount(), kGrantSource);
    } else if (keyword == "addxp") {
        hub.addXp(command.amount());
    } else if (!keyword.empty()) {
        Debug::LogWarning("Skipping the unknown deep-link command " + keyword);
    }
}

}  // namespace

Ref<Deeplink> Deeplink::Instance() { return _instance; }

void Deeplink::onCreate() {
    if (_instance) return destroy(Ref(object()));
    _instance = this;
}

void Deeplink::execute(std::string_view deeplink, bool executeBundle) {
    for (const std::string& text : split(deeplink, ';')) {
        const Command command(text);
        // What follows this word is for sale, not a gift.
        // TODO(shop): keep the bundle with its prices and product, and carry it out in the late update.
        if (!executeBundle && command.keyword() == "bundle") break;
        run(command);
    }
    GameData::Instance()->savePlayerData();
}

}  // namespace corvane
