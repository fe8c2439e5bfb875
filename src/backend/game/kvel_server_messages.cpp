// The backend manager: messages from the server. Each takes effect exactly once, also across a kill: what a fetch
// brings is saved with the profile before the server is asked to delete it, and the grants run once it has.

#include <algorithm>
#include <set>

#include "backend/asks/social_asks.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "backend/native/native_utils.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "shell/deep_links/deeplink.h"
#include "shell/localization/localizer.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "ui/helpers/text_within.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr auto ControlTournamentEndTitle = "control:tournament-end";
constexpr int kSecondsBetweenFetches = 60;
constexpr int64_t minTimeBetweenGetMessages = 60'000;

/// The commands that wait for a deep-link runner. The server no longer has them, so they must survive a quit.
constexpr auto kKeptDeepLinksKey = "KVEL.keptDeepLinks";

struct KeptDeepLinks {
    static void describe(Type<KeptDeepLinks>& type) { DESCRIBE_FIELDS(type, commands); }

    static KeptDeepLinks load() {
        return native::Utils::DeserializeData<KeptDeepLinks>(settings().getText(kKeptDeepLinksKey))
            .value_or(KeptDeepLinks{});
    }

    std::vector<std::string> commands;
};

/// The messages of fetches whose deletion has not been seen to succeed. The game may stop after the server has
/// deleted them and before what they grant is saved; the next fetch tells by their ids which ones it still has.
constexpr auto kHeldMessagesKey = "KVEL.heldMessages";

struct HeldMessage {
    static void describe(Type<HeldMessage>& type) { DESCRIBE_FIELDS(type, account, id, body); }

    /// The backend account that fetched it: another one's fetch does not have it.
    int account = 0;
    std::string id;
    /// Empty once nothing is left to run, as for a tournament end, which the profile holds from its fetch on.
    std::string body;
};

struct HeldMessages {
    static void describe(Type<HeldMessages>& type) { DESCRIBE_FIELDS(type, messages); }

    static HeldMessages load() {
        return native::Utils::DeserializeData<HeldMessages>(settings().getText(kHeldMessagesKey))
            .value_or(HeldMessages{});
    }

    /// Not flushed here: the record reaches the disk together with the profile that matches it.
    void store() const {
        if (messages.empty()) return settings().remove(kHeldMessagesKey);
        settings().setText(kHeldMessagesKey, native::Utils::SerializeData(*this));
    }

    bool holds(int account, const std::string& id) const {
        return std::ranges::any_of(messages,
                                   [&](const HeldMessage& held) { return held.account == account && held.id == id; });
    }

    std::vector<HeldMessage> messages;
};

struct CmdMessage {
    static void describe(Type<CmdMessage>& type) { DESCRIBE_FIELDS(type, cmd); }

    std::string cmd;
};

struct StdParam {
    static void describe(Type<StdParam>& type) { DESCRIBE_FIELDS(type, v, text); }

    int v = 0;
    std::string text;
};

struct StdMessage {
    static void describe(Type<StdMessage>& type) { DESCRIBE_FIELDS(type, op, prms); }

    std::string op;
    StdParam prms;
};

template <class T>
std::optional<T> readBody(const std::string& body) {
    auto message = native::Utils::DeserializeData<T>(body);
    if (!message) Debug::LogError("Skipping a server message that cannot be read: " + body);
    return message;
}

void runDeepLink(const std::string& command) {
    if (const Ref<Deeplink> runner = Deeplink::Instance()) return runner->execute(command, false);

    KeptDeepLinks kept = KeptDeepLinks::load();
    kept.commands.push_back(command);
    settings().setText(kKeptDeepLinksKey, native::Utils::SerializeData(kept));
    settings().flush();
}

void runKeptDeepLinks() {
    const Ref<Deeplink> runner = Deeplink::Instance();
    if (!runner || !settings().has(kKeptDeepLinksKey)) return;

    // The removal reaches the disk together with the profile that holds the grants.
    const KeptDeepLinks kept = KeptDeepLinks::load();
    settings().remove(kKeptDeepLinksKey);
    for (const std::string& command : kept.commands) runner->guarded([&] { runner->execute(command, false); });
    GameData::Instance()->savePlayerDataNow();
}

/// Outside the main menu the text is dropped.
void showInMenu(const std::string& text) {
    const Ref<MenuStateManager> menu = findAny<MenuStateManager>();
    if (!menu) return;
    PopupHandler& popup = *menu->PopupScreen;
    popup.ShowPopup({.headerText = "INFO",
                     .popupText = std::string(),
                     .popupTitle = "KVELPOPUP",
                     .okButton = Localizer::text("OK"),
                     .onlyOkButton = true});
    // The server's text may be of any length: what the body cannot hold is cut, so that the buttons stay in reach.
    showWithinItsBox(*popup.PopupText, text);
}

}  // namespace

void KVELManager::RequestGetMessages() {
    const Ref<KVELManager> manager = Instance();
    if (!manager) return;
    manager->lastGetMessages = WallClock::nowMilliseconds();
    manager->needGetMessages = true;
}

void KVELManager::requestMessagesAfterAbsence() {
    if (lastGetMessages && WallClock::nowMilliseconds() - *lastGetMessages <= minTimeBetweenGetMessages) return;
    if (SocialSDK::Instance() && SocialSDK::Instance()->IsCheckedIn()) RequestGetMessages();
}

void KVELManager::onUpdate() {
    runKeptDeepLinks();

    const Ref<SocialSDK> sdk = SocialSDK::Instance();
    if (needGetMessages && getMessagesAntiFloodCounter < 0 && sdk && sdk->IsCheckedIn() && SocialSDK::IsTimeActual()) {
        GetMessages();
    }
    if (getMessagesAntiFloodCounter > -1) getMessagesAntiFloodCounter -= Time::unscaledDelta();
}

void KVELManager::GetMessages() {
    if (!SocialSDK::Instance() || !Deeplink::Instance()) return;
    getMessagesAntiFloodCounter = kSecondsBetweenFetches;
    SocialSDK::RunAsk<GetMessagesAsk>([](GetMessagesAsk&) {}, {this, &KVELManager::onMessagesFetched});
}

void KVELManager::onMessagesFetched(GetMessagesAsk& ask) {
    if (!ask.Result_Succeded) {
        return Debug::LogWarning("GetMessages Failed, next try after " + std::to_string(kSecondsBetweenFetches) + " s");
    }
    needGetMessages = false;

    const int account = SocialSDK::Instance()->AccountID();
    std::set<std::string> onServer;
    for (const SCMessage& message : ask.Result_Messages) onServer.insert(native::Utils::NotNullString(message.Id()));

    // Those that the server no longer has were deleted by a deletion whose end the game did not live to see.
    HeldMessages held = HeldMessages::load();
    for (const HeldMessage& message : held.messages) {
        if (message.account == account && !onServer.contains(message.id)) runHeldMessage(account, message.id);
    }
    if (ask.Result_Messages.Length() == 0) return;

    // Those that are held already came with an earlier fetch, and are not taken a second time.
    held = HeldMessages::load();
    for (const SCMessage& message : ask.Result_Messages) {
        // Players can send each other any text, so theirs are deleted unread.
        if (!message.isFromBackend() || held.holds(account, native::Utils::NotNullString(message.Id()))) continue;
        HeldMessage& entry = held.messages.emplace_back(HeldMessage{account, native::Utils::NotNullString(message.Id()),
                                                                    native::Utils::NotNullString(message.Body())});
        if (native::Utils::NotNullString(message.Title()) == ControlTournamentEndTitle) {
            guarded([&] { ParseTournamentEndMessage(entry.body); });
            entry.body.clear();
        }
    }
    held.store();
    // The server forgets them only once they are on the disk. Until the store can write, they wait there.
    if (!GameData::Instance()->savePlayerDataNow()) {
        needGetMessages = true;
        return;
    }
    SocialSDK::RunAsk<DeleteMessagesAsk>(
        [](DeleteMessagesAsk&) {},
        {this, [this, account](DeleteMessagesAsk& deletion) { onMessagesDeleted(deletion, account); }});
}

void KVELManager::onMessagesDeleted(const DeleteMessagesAsk& ask, int account) {
    UpdateDebugInfo();
    // After a failed deletion the server still has them; the next fetch finds them held, and takes them no second time.
    if (!ask.Result_Succeded) return;

    const HeldMessages held = HeldMessages::load();
    for (const HeldMessage& message : held.messages) {
        if (message.account == account) runHeldMessage(account, message.id);
    }
}

void KVELManager::runHeldMessage(int account, const std::string& id) {
    HeldMessages held = HeldMessages::load();
    const auto found = std::ranges::find_if(
        held.messages, [&](const HeldMessage& message) { return message.account == account && message.id == id; });
    if (found == held.messages.end()) return;
    const std::string body = found->body;
    held.messages.erase(found);
    held.store();
    if (body.empty()) return;
    // What it grants reaches the disk together with its removal from the record.
    guarded([&] { ProcessMessage(body); });
    GameData::Instance()->savePlayerDataNow();
}

void KVELManager::ParseTournamentEndMessage(const std::string& mBody) {
    const auto result = readBody<TournamentEndMessage>(mBody);
    if (!result) return;
    GameData::Instance()->AddTournamentEndMessage(*result);
    GameData::Instance()->savePlayerData();
}

void KVELManager::ProcessMessage(const std::string& message) {
    UpdateDebugInfo();
    const auto command = readBody<CmdMessage>(message);
    if (!command) return;
    if (!command->cmd.empty()) return runDeepLink(command->cmd);

    const auto operation = readBody<StdMessage>(message);
    if (!operation) return;
    if (operation->op == "add-gold") {
        runDeepLink("addcoins " + std::to_string(operation->prms.v));
    } else if (operation->op == "add-diamonds") {
        runDeepLink("addgems " + std::to_string(operation->prms.v));
    } else if (operation->op == "popup") {
        showInMenu(operation->prms.text);
    }
}

}  // namespace corvane
