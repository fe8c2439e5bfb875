#include "devtools/windows/kvel_debug_window.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "backend/client/social_sdk.h"
#include "backend/game/kvel_debug_info.h"
#include "backend/game/kvel_manager.h"
#include "combat/controls/joystick_handler.h"
#include "combat/controls/joystick_placer.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "shell/social/social_network_manager.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

/// The window is laid out for a screen this many pixels high, and scaled to the real one.
constexpr float kLayoutHeight = 450;
/// Around each column, so that no text touches the edge of the screen.
constexpr float kMargin = 4;
/// Small enough for the longest line, the device's id, to fit a column on a 4:3 screen.
constexpr float kFontSize = 12;
constexpr float kCoverOpacity = 0.9f;
constexpr float kLetThroughOpacity = 0.5f;
constexpr float kRefreshSeconds = 1;
constexpr int kMostLogLines = 1000;
/// A second each.
constexpr std::array<std::string_view, 4> kCountdown{"Game reset in 4 ...", "Game reset in 3 ...",
                                                     "Game reset in 2 ...", "Game reset in 1 ..."};
/// What of the client's log the right column shows.
constexpr int kShownLogLevels = static_cast<int>(ESCLogLevel::ConnectionState) | static_cast<int>(ESCLogLevel::Events) |
                                static_cast<int>(ESCLogLevel::Connection) | static_cast<int>(ESCLogLevel::Asks) |
                                static_cast<int>(ESCLogLevel::Errors);

struct SharedDebugRecord {
    std::unique_ptr<KVELDebugInfo> info;
    /// The client whose log the open windows hear, the log level it had before the first of them, and how many of
    /// them hear it, so that the level goes back only when the last one goes.
    Ref<SocialSDK> raisedClient;
    int levelBeforeRaising = 0;
    int listeningWindows = 0;
    /// Every window hears each line, and this one keeps it in the shared record, so that it is there once.
    Ref<KVELDebugWindow> lineKeeper;
};

SharedDebugRecord& shared() { return runState<SharedDebugRecord>(); }

/// Hashed the same way on every run, so that a name always gives the same id.
std::string madeUpSocialNetworkId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    return formatNumber(std::fabs(static_cast<float>(static_cast<std::int32_t>(hash))), "####################");
}

double kilobytesOf(const std::string& text) { return static_cast<double>(text.size()) / 1024; }

}  // namespace

void KVELDebugWindow::describe(Type<KVELDebugWindow>& type) {
    DESCRIBE_FIELDS(type, FBUserID, status, isFacebookIDFake, playerName, previousFBLoggedIn, timeSinceLastUpdate,
                    allowInGameInput, scroll);
}

KVELDebugInfo& KVELDebugWindow::debugInfo() {
    std::unique_ptr<KVELDebugInfo>& info = shared().info;
    if (!info) {
        info = std::make_unique<KVELDebugInfo>();
        info->MaxLogMessageCount = kMostLogLines;
    }
    return *info;
}

void KVELDebugWindow::SetFBUserIDNameBased() {
    FBUserID = madeUpSocialNetworkId(GameData::Instance()->getPlayerName());
    isFacebookIDFake = true;
}

void KVELDebugWindow::SetFBRealUserID() {
    FBUserID = GameData::Instance()->GetPlayerSocialNetworkID();
    isFacebookIDFake = false;
}

void KVELDebugWindow::onCreate() {
    // Only what takes touches now is switched off, so that leaving switches nothing on that was off before.
    for (const Ref<Canvas>& canvas : findEvery<Canvas>()) {
        if (canvas->takesTaps) input.push_back(canvas);
    }
    for (const Ref<JoystickHandler>& stick : findEvery<JoystickHandler>()) {
        if (stick->isEnabled()) input.push_back(stick);
    }
    for (const Ref<JoystickPlacer>& placer : findEvery<JoystickPlacer>()) {
        if (placer->isEnabled()) input.push_back(placer);
    }
    switchInput(false);

    const GameData& hub = *GameData::Instance();
    hub.GetPlayerSocialNetworkID().empty() ? SetFBUserIDNameBased() : SetFBRealUserID();
    playerName = hub.getPlayerName();
    if (const Ref<KVELManager> backend = KVELManager::Instance()) backend->RegisterDebugInfo(debugInfo());
}

void KVELDebugWindow::onUpdate() {
    const bool isLoggedIn = SocialNetworkManager::IsLoggedIn();
    if (isLoggedIn != previousFBLoggedIn) {
        previousFBLoggedIn = isLoggedIn;
        if (isLoggedIn) SetFBRealUserID();
    }
    listenToClientLog();

    timeSinceLastUpdate += Time::unscaledDelta();
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (timeSinceLastUpdate > kRefreshSeconds && backend) {
        timeSinceLastUpdate = 0;
        backend->UpdateDebugInfo();
    }
}

/// A window that goes with its scene, rather than by its button, still gives the UI that outlives the scene its taps
/// back. Only the flags are set here, since components of the scene may be going too.
void KVELDebugWindow::onDestroy() {
    for (const Ref<Component>& part : input) {
        if (auto* canvas = dynamic_cast<Canvas*>(part.get())) canvas->takesTaps = true;
    }
    SharedDebugRecord& record = shared();
    if (listenedClient && listenedClient == record.raisedClient && --record.listeningWindows == 0) {
        listenedClient->SetLogLevel(static_cast<ESCLogLevel>(record.levelBeforeRaising));
        record.raisedClient = {};
    }
}

/// The client says nothing unless asked to, so the client is asked while any window is open.
void KVELDebugWindow::listenToClientLog() {
    const Ref<SocialSDK> client = SocialSDK::Instance();
    if (!client || client == listenedClient) return;
    listenedClient = client;
    SharedDebugRecord& record = shared();
    if (record.raisedClient != client) {
        record.raisedClient = client;
        record.levelBeforeRaising = static_cast<int>(client->LogLevel());
        record.listeningWindows = 0;
        client->SetLogLevel(static_cast<ESCLogLevel>(record.levelBeforeRaising | kShownLogLevels));
    }
    ++record.listeningWindows;
    client->OnLog.add(this, &KVELDebugWindow::keepLogLine);
}

void KVELDebugWindow::keepLogLine(const std::string& line) {
    Ref<KVELDebugWindow>& keeper = shared().lineKeeper;
    if (!keeper) keeper = Ref<KVELDebugWindow>(this);
    if (keeper.get() != this) return;
    KVELDebugInfo& info = debugInfo();
    info.KVELLog.push_back(line);
    while (std::ssize(info.KVELLog) > std::max(info.MaxLogMessageCount, 0)) info.KVELLog.pop_front();
}

void KVELDebugWindow::onDebugGui() {
    const Vec2 screen = Screen::size();
    DebugGui gui;
    gui.color = Color::black().withAlpha(allowInGameInput ? kLetThroughOpacity : kCoverOpacity);
    gui.fill({0, 0, screen.x, screen.y});

    gui.scale = screen.y / kLayoutHeight;
    gui.fontSize = kFontSize;
    gui.color = Color::white();
    const float columnWidth = static_cast<float>(Screen::width() / 2) / gui.scale;
    const float columnHeight = screen.y / gui.scale;
    const float innerWidth = columnWidth - 2 * kMargin;
    gui.beginArea({kMargin, kMargin, innerWidth, columnHeight - 2 * kMargin});
    drawStatusColumn(gui, innerWidth);
    drawButtons(gui, innerWidth);
    gui.endArea();

    gui.beginArea({columnWidth + kMargin, kMargin, innerWidth, columnHeight - 2 * kMargin});
    drawLogColumn(gui);
    gui.endArea();
}

void KVELDebugWindow::drawStatusColumn(DebugGui& gui, float width) {
    const KVELDebugInfo& info = debugInfo();
    const bool hasClient = static_cast<bool>(SocialSDK::Instance());
    const Ref<KVELManager> backend = KVELManager::Instance();

    gui.label("KVEL DEBUGGER (" + info.EnvironmentType + " )");
    if (gui.button("EXIT", width)) exit();
    const DateTime serverTime = hasClient && backend ? backend->GetCurrentServerTime() : DateTime{1, 1, 1};
    gui.label("Server Time: " + serverTime.toText());

    gui.label("Player Name: ");
    gui.sameRow();
    gui.textField(playerName);
    gui.sameRow();
    if (gui.button("Change")) changePlayerName();

    gui.label(formatText("KVEL Endpoint: {0}:{1}", info.ServerAddress, info.ServerPort));
    gui.label("UDID: " + info.UDID);
    gui.label("DeviceID: " + (hasClient ? info.DeviceID : "0"));
    gui.label(formatText("AccountID: {0}", hasClient ? info.AccountID : 0));
    gui.label("KVEL State: " + (hasClient ? info.KVELConnectionState : enumName(EConnectionState::Disconnected)));
    gui.label("KVEL Last Event: " + info.LastKVELSocialEvent);

    gui.label(isFacebookIDFake ? "Facebook ID: (Fake)" : "Facebook ID: ");
    gui.sameRow();
    gui.textField(FBUserID);
}

void KVELDebugWindow::drawButtons(DebugGui& gui, float width) {
    if (gui.button("Toggle Game Interaction", width)) toggleGameInteraction();
    if (gui.button("Login to real FB", width)) SocialNetworkManager::Login();
    if (gui.button("Checkin with above FB ID", width)) logInWithTypedId(LoginType::ContinueWithRemoteProfile);
    if (gui.button("Add network with above FB ID", width)) logInWithTypedId(LoginType::ContinueWithLocalProfile);
    if (gui.button("Send local profile to KVEL", width)) sendLocalProfile();
    if (gui.button("Download remote profile from KVEL", width)) downloadRemoteProfile();
    gui.label(status);
}

void KVELDebugWindow::drawLogColumn(DebugGui& gui) {
    gui.beginScroll(scroll, DebugGui::Bars::AlwaysVertical);
    for (const std::string& line : debugInfo().KVELLog) gui.label(line);
    gui.endScroll();
}

void KVELDebugWindow::exit() {
    if (const Ref<KVELManager> backend = KVELManager::Instance()) backend->UnregisterDebugInfo();
    switchInput(true);
    destroy(Ref<Component>(this));
}

void KVELDebugWindow::changePlayerName() {
    GameData& hub = *GameData::Instance();
    hub.setPlayerName(playerName);
    hub.savePlayerData();
    status = "Player name set to " + playerName;
    SetFBUserIDNameBased();
}

void KVELDebugWindow::toggleGameInteraction() {
    allowInGameInput = !allowInGameInput;
    switchInput(allowInGameInput);
}

void KVELDebugWindow::switchInput(bool on) {
    for (const Ref<Component>& part : input) {
        if (!part) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(part.get())) {
            canvas->takesTaps = on;
        } else {
            part->setEnabled(on);
        }
    }
}

/// The login service reports the outcome to the window, which would otherwise not learn of it.
void KVELDebugWindow::logInWithTypedId(LoginType type) {
    const Ref<KVELManager> backend = KVELManager::Instance();
    const Ref<DefaultLoginService> login = backend ? backend->LoginService() : nullptr;
    if (!login) {
        status = "No backend client to log in with";
        return;
    }
    login->ConflictOccured = {this, &KVELDebugWindow::ConflictOccured};
    login->LoginErrorOccured = {this, &KVELDebugWindow::LoginErrorOccured};
    login->LoginSuccessfull = {this, &KVELDebugWindow::RegisterWithFBFinish};
    login->LoginWithFacebook(type, FBUserID);
}

void KVELDebugWindow::ConflictOccured() { status = "Conflict Occured"; }

void KVELDebugWindow::LoginErrorOccured() { status = "LoginError Occured"; }

void KVELDebugWindow::RegisterWithFBFinish() {
    status = "Register with FB succeed (checking profile ...)";
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (!backend) return;
    backend->DownloadRemoteProfile({this,
                                    [this](const std::string& profile) {
                                        status = std::string("Register with FB succeed, profile ") +
                                                 (profile.empty() ? "empty" : "exists");
                                    }},
                                   {this, [this] { status = "Register with FB succeed but profile download failed"; }});
}

void KVELDebugWindow::sendLocalProfile() {
    status = "Sending profile ...";
    const std::string profile = GameData::Instance()->getPlayerDataAsBase64();
    const double size = kilobytesOf(profile);
    const Callback<> success{this, [this, size] { status = formatText("Send profile successfull {0:N2} kB", size); }};
    const Callback<> fail{this, [this, size] { status = formatText("Send profile failed {0:N2} kB", size); }};
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (!backend) return fail();
    backend->UploadProfileToRemote(profile, success, fail);
}

void KVELDebugWindow::downloadRemoteProfile() {
    status = "Downloading profile ...";
    const Callback<> fail{this, [this] { status = "Profile download failed"; }};
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (!backend) return fail();
    backend->DownloadRemoteProfile({this, &KVELDebugWindow::takeDownloadedProfile}, fail);
}

/// A profile that the loader would refuse is reported at once, rather than counted down to a reset that never comes.
void KVELDebugWindow::takeDownloadedProfile(const std::string& profile) {
    if (profile.empty()) {
        status = "Profile downloaded but empty";
        return;
    }
    if (const std::string refusal = GameData::Instance()->refusalOfPlayerData(profile); !refusal.empty()) {
        status = formatText("Profile downloaded {0:N2} kB but refused, as {1}", kilobytesOf(profile), refusal);
        return;
    }
    status = formatText("Profile downloaded succesfully {0:N2} kB", kilobytesOf(profile));
    start(UpdateLocalProfileRoutine(profile));
}

Routine KVELDebugWindow::UpdateLocalProfileRoutine(std::string profile) {
    for (const std::string_view step : kCountdown) {
        status = step;
        co_await WaitUtils::Realtime::WaitFor1000Ms;
    }
    // The profile may have moved on during the countdown.
    GameData& hub = *GameData::Instance();
    const std::string refusal = hub.refusalOfPlayerData(profile);
    if (!hub.setPlayerDataFromBase64(profile)) {
        status = "Profile refused, the local one stays" + (refusal.empty() ? "" : ", as " + refusal);
        co_return;
    }
    TransitionManager::request("MainMenu");
}

}  // namespace corvane
