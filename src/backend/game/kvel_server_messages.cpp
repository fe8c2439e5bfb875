// The backend manager: messages from the server. They are acted on only once the server has deleted them, so that
// none takes effect twice.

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

    // Not flushed here: the removal reaches the disk together with the profile that holds the grants.
    const KeptDeepLinks kept = KeptDeepLinks::load();
    settings().remove(kKeptDeepLinksKey);
    for (const std::string& command : kept.commands) runner->guarded([&] { runner->execute(command, false); });
}

/// Outside the main menu the text is dropped.
void showInMenu(const std::string& text) {
    const Ref<MenuStateManager> menu = findAny<MenuStateManager>();
    if (!menu) return;
    menu->PopupScreen->ShowPopup({.headerText = "INFO",
                                  .popupText = text,
                                  .popupTitle = "KVELPOPUP",
                                  .okButton = Localizer::text("OK"),
                                  .onlyOkButton = true});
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
    if (ask.Result_Messages.Length() == 0) return;

    // Players can send each other any text, so theirs are deleted unread.
    std::vector<FetchedMessage> messages;
    for (const SCMessage& message : ask.Result_Messages) {
        if (message.isFromBackend())
            messages.push_back(
                {native::Utils::NotNullString(message.Title()), native::Utils::NotNullString(message.Body())});
    }
    SocialSDK::RunAsk<DeleteMessagesAsk>(
        [](DeleteMessagesAsk&) {},
        {this, [this, messages](DeleteMessagesAsk& deletion) { onMessagesDeleted(deletion, messages); }});
}

void KVELManager::onMessagesDeleted(const DeleteMessagesAsk& ask, const std::vector<FetchedMessage>& messages) {
    UpdateDebugInfo();
    if (!ask.Result_Succeded) return;

    for (const FetchedMessage& message : messages) {
        guarded([&] {
            if (message.title == ControlTournamentEndTitle) {
                ParseTournamentEndMessage(message.body);
            } else if (!message.body.empty()) {
                ProcessMessage(message.body);
            }
        });
    }
}

void KVELManager::ParseTournamentEndMessage(const std::string& mBody) {
    const auto result = readBody<TournamentEndMessage>(mBody);
    if (!result) return;
    GameData::Instance()->AddTournamentEndMessage(*result);
    GameData::Instance()->savePlayerData();
}

void KVELManager::ProcessMessage(const std::string& message) {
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
