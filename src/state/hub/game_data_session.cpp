/*
 * Fills the one `SessionData` record that describes the mission or match about to be played, and
 * answers questions from it. Campaign missions go through `setSessionDataForLevel` and live events
 * through `setLiveEventSession`; both seed `Random`, clear the old record and pools, and then
 * write the new values. Anything specific to a session, such as ghosts, a custom mission or the
 * horde flag, has to be set after that clearing. The getters read the same record, so their
 * answers hold until the next clearing.
 */
#include "campaign/model/galaxy_campaign.h"
#include "enemies/enemy_config.h"
#include "engine/scene/describe.h"
#include "leaderboards/session_player_ghost_data.h"
#include "level/mission/mission.h"
#include "live_events/live_event.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/transitions/transition_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/gear/skill_config.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"
#include "state/session_data.h"
#include "state/utils.h"

namespace corvane {

namespace {

/// Maps reach their full size this many times sooner than the other difficulty values.
constexpr int kMapGrowthRate = 6;
/// What every live-event match has for its level index and its seed.
constexpr int kLiveEventLevel = 1;

// Drops the fraction instead of rounding: 33.9 becomes 33.
Vec2 wholeCells(Vec2 size) { return {std::trunc(size.x), std::trunc(size.y)}; }

/// A table that this scene lacks has no pools to clear; one that has made none says so.
template <class... Table>
void clearPoolsOf() {
    ((Table::Instance() ? Table::clearPools() : void()), ...);
}

// Gives null both for an event without a path and for a path that loads nothing, and logs either
// case. The callers pass that null on to `setLiveEventSession`, which refuses it.
template <class Map>
AssetRef<Map> loadMapOf(const LiveEvent& event) {
    AssetRef<Map> map = event.mapConfig.empty() ? nullptr : Resources::load<Map>(event.mapConfig);
    if (!map)
        Debug::LogErrorFormat("The {0} event has no {1} at '{2}'", event.eventType, typeName<Map>(), event.mapConfig);
    return map;
}

}  // namespace

// The list of multiplayer missions is left out because `isMultiplayerMission` fills it on demand.
void GameDataSession::describe(Type<GameDataSession>& type) {
    DESCRIBE_FIELDS(type, _startingMapSize, _maxMapSize, _bossMapSize, _baseMapSize);
    DESCRIBE_FIELDS(type, hordeMission, bossFightMission, coopMission, versusMission);
}

// The mission must not be null, since its planet and size are read here. It is passed by value, so
// clearing the record cannot empty it even if the caller took it from `GetCurrentMission`.
void GameDataSession::setSessionDataForLevel(int levelIndex, AssetRef<Mission> mission,
                                             AssetRef<BossFightConfig> bossFightConfig) {
    Random::seed(levelIndex);
    clearSessionData();

    SessionData& record = session();
    record.activeLevel = levelIndex;
    // Has to be stored before the map size is worked out, because `campaignMapSize` asks the
    // record whether this is a boss level.
    record.isBossLevel = isBossLevel(levelIndex);
    record.activePlanet = mission->PlanetType;
    // The session counts as failed until another state is written, as `exitToMenu` does.
    record.levelReturnState = LevelEndState::STATE_FAILED;
    // Reads the mission, so it has to come before the move on the next line.
    record.mapSize = campaignMapSize(levelIndex, *mission);
    record.mission = std::move(mission);
    record.bossFightConfig = std::move(bossFightConfig);
}

// The first rule that fits wins: the base planet, then a boss level, then a size set on the
// mission, and last the growth with difficulty. A mission's own size counts only if both sides are
// positive.
Vec2 GameDataSession::campaignMapSize(int levelIndex, const Mission& mission) const {
    if (mission.PlanetType == PlanetIds::PLANET_BASE) return _baseMapSize;
    if (isBossLevel()) return _bossMapSize;
    if (mission.mapSize.x > 0 && mission.mapSize.y > 0) return wholeCells(mission.mapSize);
    const float growth = hub().getDifficultyModifier(kMapGrowthRate * levelIndex);
    // With a start of 20, a maximum of 60 and a growth of 0.33, a side is 20 + 40 * 0.33 = 33.2,
    // cut to 33 cells.
    return wholeCells(_startingMapSize + (_maxMapSize - _startingMapSize) * growth);
}

void GameDataSession::startFirstLevel() {
    // Level index 0 goes with mission number 1: indexes count from 0 and the campaign's missions
    // from 1.
    setSessionDataForLevel(0, hub().getCampaign()->getDefinedMission(1));
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_GRENADE);
    hub().setActiveSkill(1, SkillIds::PLAYER_SKILL_TURRET_BASIC);
    const CorvaneSkills& skills = *hub().getSkills();
    for (const auto& item : {skills.AssaultRifle, skills.Grenade, skills.HealthPack, skills.Turret})
        hub().AddBoughtSkillId(item->Id);
    TransitionManager::request("Game");
    // Saving comes last so that the chosen skills and the four bought items are in the profile by
    // then.
    hub().savePlayerData();
}

void GameDataSession::clearSessionData() {
    hub().CompletedCurrentLevelFirstTime = false;
    session().reset();
    clearPoolsOf<EnemyConfig, WeaponConfig, PoolConfig, SkillConfig>();
}

bool GameDataSession::setHordeSession(std::shared_ptr<LiveEvent> hordeEvent) {
    if (!setLiveEventSession(hordeEvent, hordeMission, loadMapOf<HordeLevelConfig>(*hordeEvent))) return false;
    // Set only after the common setup, whose clearing resets the record.
    session().isHordeSession = true;
    return true;
}

bool GameDataSession::setBossFightEventSession(std::shared_ptr<LiveEvent> bossFightEvent) {
    return setLiveEventSession(bossFightEvent, bossFightMission, loadMapOf<LiveEventLevelConfig>(*bossFightEvent));
}

bool GameDataSession::setCoopEventSession(std::shared_ptr<LiveEvent> inCoopFightEvent) {
    const auto map = loadMapOf<CoopEventLevelConfig>(*inCoopFightEvent);
    // Spawn positions are read here because the common setup sees the map only as a
    // `LiveEventLevelConfig`. They are written to the shared coop mission and stay there until the
    // next coop event replaces them.
    if (map) coopMission->spawnPositions = map->spawnersPositions;
    return setLiveEventSession(inCoopFightEvent, coopMission, map);
}

bool GameDataSession::setVersusEventSession(std::shared_ptr<LiveEvent> versusEvent) {
    return setLiveEventSession(versusEvent, versusMission, loadMapOf<LiveEventLevelConfig>(*versusEvent));
}

// Common setup of the four kinds of match. `mission` and `map` are references, so they must not
// point into the session record, which is cleared halfway through.
bool GameDataSession::setLiveEventSession(std::shared_ptr<LiveEvent> liveEvent, const AssetRef<Mission>& mission,
                                          const AssetRef<LiveEventLevelConfig>& map) {
    // Comes before the seeding and clearing, so a refused event leaves the previous session as it
    // was.
    if (!map) return false;
    Random::seed(kLiveEventLevel);
    clearSessionData();
    // Changes the shared mission object itself, not a copy; each event overwrites the pieces of
    // the one before.
    mission->levelPieces = map->levelPieces;
    liveEvent->levelConfig = map;

    SessionData& record = session();
    record.levelReturnState = LevelEndState::STATE_FAILED;
    record.activeLevel = kLiveEventLevel;
    record.liveEvent = std::move(liveEvent);
    record.mission = mission;
    record.activePlanet = map->planetTypeId;
    record.mapSize = map->mapSize;
    record.levelSeed = map->levelSeed;
    record.levelDecoPercentage = map->decoPercentage;
    return true;
}

void GameDataSession::addSessionGhost(std::shared_ptr<SessionPlayerGhostData> inGhostData) {
    // Taken before the push, so the index equals the position in the list: the first ghost gets 0,
    // the third gets 2.
    inGhostData->index_ = getSessionGhostCount();
    session().playerGhosts.push_back(std::move(inGhostData));
}

void GameDataSession::addSessionGhost(std::string name, int level, EPlayerClassType type) {
    addSessionGhost(std::make_shared<SessionPlayerGhostData>(std::move(name), level, type,
                                                             WeaponIds::WEAPON_PLAYER_DEFAULT, getSessionGhostCount()));
}

void GameDataSession::sessionStarted() {
    session().startTimestamp = Time::now();
    session().clearCounts();
}

void GameDataSession::exitToMenu() {
    // The record is not cleared on the way out, so this state can still be read after the scene
    // has changed.
    session().levelReturnState = LevelEndState::STATE_CANCELLED;
    TransitionManager::request("MainMenu");
}

// Replaces the mission alone. Map size, planet and level index keep the values of the earlier
// setup.
void GameDataSession::SetCustomMission(AssetRef<Mission> mission) { session().mission = std::move(mission); }
void GameDataSession::setIsPlayingPreviousCompletedLevel(bool state) {
    session().isPlayingPreviousCompletedLevel = state;
}
void GameDataSession::SetShouldSkipAfterAnimation(bool should) { session().shouldSkipAfterAnimation = should; }

int GameDataSession::getSessionLevel() const { return session().activeLevel; }
bool GameDataSession::isBossLevel() const { return session().isBossLevel; }
// Asks the campaign about any level, while the overload without an argument gives the answer
// stored for the current session.
bool GameDataSession::isBossLevel(int levelIndex) const { return hub().getCampaign()->IsBossFight(levelIndex + 1); }

int GameDataSession::getCurrentChapterNumber() const {
    return hub().getCampaign()->GetMissionChapterNumber(getSessionLevel() + 1);
}

PlanetIds GameDataSession::getSessionPlanet() const { return session().activePlanet; }
int GameDataSession::getSessionLevelSeed() const {
    // A negative seed means none was set, and the level index takes its place: -1 on level 7 gives
    // 7. Zero is a seed like any other.
    return session().levelSeed < 0 ? session().activeLevel : session().levelSeed;
}
float GameDataSession::getSessionLevelDecoPercentage() const { return session().levelDecoPercentage; }
Vec2 GameDataSession::getSessionMapSize() const { return session().mapSize; }
const AssetRef<BossFightConfig>& GameDataSession::getSessionBossFightConfig() const {
    return session().bossFightConfig;
}
const AssetRef<Mission>& GameDataSession::GetCurrentMission() const { return session().mission; }
float GameDataSession::getSessionLength() const { return Time::now() - session().startTimestamp; }
LevelEndState GameDataSession::getReturningFromLevelState() const { return session().levelReturnState; }
bool GameDataSession::isPlayingPreviousCompletedLevel() const { return session().isPlayingPreviousCompletedLevel; }
bool GameDataSession::ShouldSkipAfterAnimation() const { return session().shouldSkipAfterAnimation; }

const std::shared_ptr<LiveEvent>& GameDataSession::getSessionLiveEvent() const { return session().liveEvent; }

AssetRef<LiveEventLevelConfig> GameDataSession::getEventLevelConfig() const {
    // The check keeps a campaign session, which has no event, from dereferencing null.
    return isLiveEventSession() ? getSessionLiveEvent()->levelConfig : nullptr;
}

bool GameDataSession::isLiveEventCoop() const {
    return isLiveEventSession() && getSessionLiveEvent()->eventType == "COOP";
}

bool GameDataSession::isLiveEventVersus() const {
    return isLiveEventSession() && getSessionLiveEvent()->eventType == "VERSUS";
}

bool GameDataSession::isHordeSession() const { return session().isHordeSession; }

const std::vector<std::shared_ptr<SessionPlayerGhostData>>& GameDataSession::getSessionsGhostData() const {
    return session().playerGhosts;
}

bool GameDataSession::isMultiplayerMission(int level) {
    // The optional tells a list not yet read from one that is empty, so the text is parsed once
    // and the first result is kept.
    if (!_multiplayerMissions) {
        _multiplayerMissions = Utils::getArrayOfIntsFromString(
            RemoteConfigManager::GetResourceAttribute("Gameplay", "MultiplayerMissions", ""));
    }
    // The list holds mission numbers, which count from 1.
    return Utils::isInArray(level + 1, *_multiplayerMissions);
}

}  // namespace corvane
