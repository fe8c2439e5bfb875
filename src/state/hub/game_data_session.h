#pragma once

#include <memory>
#include <optional>

#include "engine/core/vector.h"
#include "level/planet_ids.h"
#include "skills/classes/player_class_type.h"
#include "state/hub/accessor_family.h"
#include "state/level_end_state.h"

namespace corvane {

class BossFightConfig;
class LiveEventLevelConfig;
class Mission;
struct CustomLevelPiece;
struct LiveEvent;
struct SessionPlayerGhostData;

/// Preparing a mission or match before the scene "Game" loads, and asking what is being played.
class GameDataSession : public AccessorFamily<GameDataSession> {
public:
    static void describe(Type<GameDataSession>& type);

    /// Prepares a campaign mission, and seeds `Random` with its index.
    void setSessionDataForLevel(int levelIndex, AssetRef<Mission> mission,
                                AssetRef<BossFightConfig> bossFightConfig = {});
    /// Prepares the first mission with the starting gear, goes there, and saves.
    void startFirstLevel();
    /// Resets the record and empties the pools of the last mission.
    void clearSessionData();

    /// These prepare a match. When the event's map is missing they log an error, change nothing and give false.
    bool setHordeSession(std::shared_ptr<LiveEvent> hordeEvent);
    bool setBossFightEventSession(std::shared_ptr<LiveEvent> bossFightEvent);
    bool setCoopEventSession(std::shared_ptr<LiveEvent> inCoopFightEvent);
    bool setVersusEventSession(std::shared_ptr<LiveEvent> versusEvent);

    /// Gives the bot the next index.
    void addSessionGhost(std::shared_ptr<SessionPlayerGhostData> inGhostData);
    /// A bot with the default weapon, whose team is the number of bots before it.
    void addSessionGhost(std::string name, int level, EPlayerClassType type);

    /// An attempt begins: starts its clock and clears its counts.
    void sessionStarted();
    /// Gives the mission up and goes to the main menu.
    void exitToMenu();
    void SetCustomMission(AssetRef<Mission> mission);
    void setIsPlayingPreviousCompletedLevel(bool state);
    void SetShouldSkipAfterAnimation(bool should);

    /// The campaign mission, counted from 0. It is 1 in every live event.
    int getSessionLevel() const;
    int getCurrentChapterNumber() const;
    bool isBossLevel() const;
    bool isBossLevel(int levelIndex) const;
    PlanetIds getSessionPlanet() const;
    int getSessionLevelSeed() const;
    /// Negative when the planet's own share applies.
    float getSessionLevelDecoPercentage() const;
    /// In cells.
    Vec2 getSessionMapSize() const;
    const AssetRef<BossFightConfig>& getSessionBossFightConfig() const;
    const AssetRef<Mission>& GetCurrentMission() const;
    /// Game seconds since `sessionStarted`.
    float getSessionLength() const;
    LevelEndState getReturningFromLevelState() const;
    bool isPlayingPreviousCompletedLevel() const;
    bool ShouldSkipAfterAnimation() const;

    /// Both are none in a campaign mission.
    const std::shared_ptr<LiveEvent>& getSessionLiveEvent() const;
    AssetRef<LiveEventLevelConfig> getEventLevelConfig() const;
    bool isLiveEventSession() const { return getSessionLiveEvent() != nullptr; }
    bool isLiveEventCoop() const;
    bool isLiveEventVersus() const;
    bool isHordeSession() const;

    const std::vector<std::shared_ptr<SessionPlayerGhostData>>& getSessionsGhostData() const;
    int getSessionGhostCount() const { return static_cast<int>(getSessionsGhostData().size()); }
    bool isMultiplayerSession() const { return getSessionGhostCount() > 0; }
    /// Whether remote configuration gives the campaign mission of that index bot players.
    bool isMultiplayerMission(int level);

private:
    bool setLiveEventSession(std::shared_ptr<LiveEvent> liveEvent, const AssetRef<Mission>& mission,
                             const AssetRef<LiveEventLevelConfig>& map);
    Vec2 campaignMapSize(int levelIndex, const Mission& mission) const;

    Vec2 _startingMapSize;
    Vec2 _maxMapSize;
    Vec2 _bossMapSize;
    Vec2 _baseMapSize;
    AssetRef<Mission> hordeMission;
    AssetRef<Mission> bossFightMission;
    AssetRef<Mission> coopMission;
    AssetRef<Mission> versusMission;

    std::optional<std::vector<int>> _multiplayerMissions;
};

}  // namespace corvane
