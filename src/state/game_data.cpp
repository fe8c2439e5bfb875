/*
 * Brings up the player's profile and session, then keeps them current while scenes change.
 * Creation claims the single instance and sets it up; the start hook then launches a routine that
 * waits for remote configuration before paying rewards still owed. From setup on, scene changes
 * refresh values that depend on configuration, log messages feed the crash report's counters, and
 * requested saves are written in the last update.
 */
#include "state/game_data.h"

#include "backend/game/kvel_manager.h"
#include "engine/core/log.h"
#include "engine/data/settings.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "level/map/ambience.h"
#include "rewards/chests/chest_contents.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/console_command_manager.h"
#include "state/profile/player_data.h"
#include "state/session_data.h"
#include "ui/mission/results_records.h"

namespace corvane {

void GameData::describe(Type<GameData>& type) {
    type.base<GameDataExperience>().base<GameDataRanks>().base<GameDataItems>().base<GameDataSession>();
    type.base<GameDataProgress>().base<GameDataBalance>().base<GameDataDailyRewards>().base<GameDataDailyTasks>();
    type.base<GameDataTrophies>().base<GameDataSpaceBase>().base<GameDataSettings>().base<GameDataMenus>();
    DESCRIBE_FIELDS(type, getLocalTime, DEBUG_ResetEverySession);
    DESCRIBE_STATE(type, statsErrorCount, statsWarnCount, statsInfoCount);
}

GameData::GameData() : _playerData(std::make_unique<PlayerData>()), _sessionData(std::make_unique<SessionData>()) {}

// Defined here because unique_ptr needs the complete PlayerData and SessionData to delete them.
GameData::~GameData() = default;

void GameData::onCreate() {
    // Only the object that claims the instance opens the profile and subscribes to events. The
    // lines after this run either way, which is why the advertising id is stored through
    // Instance() and not through this object.
    if (claimInstance()) setUp();

    CrashReportHelper::SetKeyValue("Video_Resolution", formatText("{0}x{1}", Screen::width(), Screen::height()));
    CrashReportHelper::SetKeyValue("Video_DPI", Screen::dpi());
    service<DeviceService>().requestAdvertisingId(
        {Instance(), [](const std::string& id) { Instance()->advertisingID = id; }});
}

void GameData::onStart() {
    // An object that is not the instance must not start the routine, or the same debts could be
    // worked on twice.
    if (Instance() == this) start(payWhatTheLastRunOwed());
}

/// A run that ended between a mission's win and its chest, or inside a chest, left in the profile what it still owed.
/// It is paid as this run starts, as the results or the chest would have paid it: once remote configuration has come,
/// as it had then, for its XP table and the other values that paying reads. The loading screen waits for it too.
Routine GameData::payWhatTheLastRunOwed() {
    // Suspends this routine without blocking the game. Until the condition holds, nothing owed is
    // paid.
    co_await until([] { return RemoteConfigManager::isInitializedAndDownloadedResources(); });
    // The first scene read the table before remote configuration came.
    updateXpVariable();
    payWhatIsOwed();
}

void GameData::payWhatIsOwed() {
    payMissionResultsOwed();
    ChestContents::payWhatIsOwed();
}

void GameData::onLastUpdate() {
    // Features ask for a save during the frame and the writing happens here, after their updates.
    if (isSaveRequested()) finalSavePlayerData();
}

// The order matters: the session is reset before the profile opens, and names and balance are set
// up once a profile is there. The event handlers come last, so they first run on a hub that is
// ready.
void GameData::setUp() {
    registerCommands();
    _sessionData->reset();
    openProfile();
    readPlayerNames();
    setUpBalance();

    Log::messages().add(this, &GameData::ApplicationOnLogMessageReceived);
    Scenes::activeChanged().add(this, &GameData::updateVariables);
    Scenes::activeChanged().add(this, &GameData::SceneManagerOnActiveSceneChanged);
    Scenes::activeChanged().add(this, &GameData::UpdateDatabase);
}

void GameData::registerCommands() {
    // The method is a template parameter so that members with different signatures can share this
    // helper. Each command is bound to this object and stops counting as registered when it is
    // gone.
    const auto add = [this](std::string_view name, auto method, std::string_view help) {
        ConsoleCommandManager::RegisterConsoleCommand(name, {this, method}, help);
    };
    add("skiptut", &GameData::completeTutorialWithReload, "Completes tutorial");
    add("disableleveluppopup", &GameData::disableLevelUpPopup, "Disables level up popup");
    add("dumpProfile", &GameData::dumpProfileToXML,
        "Save the current profile and the last synchronized profile to the XML format");
    add("cullfaces", &GameData::toggleBackfaceCulling, "");
}

void GameData::openProfile() {
    // A stored profile is loaded unless the debug flag asks for a new one in each session. With
    // the flag set, the new profile is saved over the stored one.
    if (!settings().getText(profileKey).empty() && !DEBUG_ResetEverySession) {
        loadPlayerData(true);
        return;
    }
    createPlayerData();
    LoadPlayerBloodDefaultVisibility();
    savePlayerData();
    CheckDailyTasks();
}

void GameData::toggleBackfaceCulling() { BackfaceCullingUtility::ToggleCullingEnabled(); }

void GameData::updateVariables() {
    updateXpVariable();
    // The XP table is refreshed on each scene change, but the trophy amounts wait until the
    // manager exists and is initialized.
    if (KVELManager::Instance() && KVELManager::IsInitialized())
        TrophiesManager::UpdateTrophiesSuccessfulPlayersAmounts();
}

void GameData::SceneManagerOnActiveSceneChanged(const std::string& from, const std::string& to) {
    CrashReportHelper::Log("Transition from " + from + " to " + to);
    CrashReportHelper::SetKeyValue("Active_Scene", to);
}

void GameData::UpdateDatabase() {
    dailyRewardsDatabase->UpdateVariables();
    dailyTasksDatabase->UpdateVariables();
}

// Errors go to the crash report with text and origin, while warnings and other messages are only
// counted. The three totals are then sent again, so a report shows the counts up to its last
// message. Code called from here should not log, since its message would come back to this
// handler.
void GameData::ApplicationOnLogMessageReceived(const LogMessage& message) {
    if (message.isError()) {
        CrashReportHelper::Log(formatText("{0} S.TRACE: {1}", message.text, message.origin));
        ++statsErrorCount;
    } else {
        ++(message.kind == LogKind::Warning ? statsWarnCount : statsInfoCount);
    }
    CrashReportHelper::SetKeyValue("Messages_Error_Count", statsErrorCount);
    CrashReportHelper::SetKeyValue("Messages_Warn_Count", statsWarnCount);
    CrashReportHelper::SetKeyValue("Messages_Info_Count", statsInfoCount);
}

}  // namespace corvane
