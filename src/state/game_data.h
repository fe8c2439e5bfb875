#pragma once

#include <memory>

#include "state/hub/game_data_balance.h"
#include "state/hub/game_data_currencies.h"
#include "state/hub/game_data_daily_rewards.h"
#include "state/hub/game_data_daily_tasks.h"
#include "state/hub/game_data_experience.h"
#include "state/hub/game_data_items.h"
#include "state/hub/game_data_live_events.h"
#include "state/hub/game_data_menus.h"
#include "state/hub/game_data_mission_record.h"
#include "state/hub/game_data_progress.h"
#include "state/hub/game_data_ranks.h"
#include "state/hub/game_data_session.h"
#include "state/hub/game_data_settings.h"
#include "state/hub/game_data_shop.h"
#include "state/hub/game_data_space_base.h"
#include "state/hub/game_data_storage.h"
#include "state/hub/game_data_trophies.h"
#include "state/hub/game_data_tutorial.h"
#include "state/persistent.h"

namespace corvane {

struct LogMessage;

/// The hub through which every feature reads and changes the player's progress: `GameData::Instance()->getCoins()`.
/// Its accessors come in families, one header each in hub/.
///
/// An accessor changes the profile in memory only, unless it says that it saves; the feature that made the change calls
/// `savePlayerData`. A plain property is an accessor that gives a reference: `hub->SawRateUsPopup() = true`.
class GameData final : public Persistent<GameData>,
                       public GameDataStorage,
                       public GameDataCurrencies,
                       public GameDataExperience,
                       public GameDataRanks,
                       public GameDataItems,
                       public GameDataSession,
                       public GameDataMissionRecord,
                       public GameDataProgress,
                       public GameDataBalance,
                       public GameDataLiveEvents,
                       public GameDataDailyRewards,
                       public GameDataDailyTasks,
                       public GameDataTrophies,
                       public GameDataShop,
                       public GameDataSpaceBase,
                       public GameDataTutorial,
                       public GameDataSettings,
                       public GameDataMenus {
public:
    static constexpr std::string_view StoreGameURL = "https://spacecorvane.example/store";

    static void describe(Type<GameData>& type);
    GameData();
    ~GameData() override;

    static std::string_view GetStoreGameURL() { return StoreGameURL; }
    /// Empty until the platform has answered.
    const std::string& GetAdvertisingIdentifier() const { return advertisingID; }

    /// The records themselves, for the families, play scripts and tests. Features use the accessors.
    /// Each stays at one address for the run.
    PlayerData& playerData() { return *_playerData; }
    const PlayerData& playerData() const { return *_playerData; }
    SessionData& sessionData() { return *_sessionData; }
    const SessionData& sessionData() const { return *_sessionData; }

    /// Pays what the profile holds as owed by a mission's end or a chest, and saves: for a profile that a run left so,
    /// as when it is loaded or downloaded.
    void payWhatIsOwed();

    /// For developers: the game clock shows the device's local time.
    bool getLocalTime = false;

private:
    void onCreate() override;
    void onStart() override;
    Routine payWhatTheLastRunOwed();
    void onLastUpdate() override;

    void setUp();
    void registerCommands();
    void openProfile();
    void toggleBackfaceCulling();

    void updateVariables();
    void SceneManagerOnActiveSceneChanged(const std::string& from, const std::string& to);
    void UpdateDatabase();
    void ApplicationOnLogMessageReceived(const LogMessage& message);

    bool DEBUG_ResetEverySession = false;

    std::unique_ptr<PlayerData> _playerData;
    std::unique_ptr<SessionData> _sessionData;
    std::string advertisingID;
    int statsErrorCount = 0;
    int statsWarnCount = 0;
    int statsInfoCount = 0;
};

template <class Family>
GameData& AccessorFamily<Family>::hub() {
    return static_cast<GameData&>(*this);
}
template <class Family>
const GameData& AccessorFamily<Family>::hub() const {
    return static_cast<const GameData&>(*this);
}
template <class Family>
PlayerData& AccessorFamily<Family>::profile() {
    return hub().playerData();
}
template <class Family>
const PlayerData& AccessorFamily<Family>::profile() const {
    return hub().playerData();
}
template <class Family>
SessionData& AccessorFamily<Family>::session() {
    return hub().sessionData();
}
template <class Family>
const SessionData& AccessorFamily<Family>::session() const {
    return hub().sessionData();
}

}  // namespace corvane
