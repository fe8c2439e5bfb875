#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "social_sdk/api/record_fields.h"
#include "social_sdk/api/types.h"

namespace social_sdk {

using namespace api;

/// How a value of the C interface is kept inside the library.
template <class T>
using Stored =
    std::conditional_t<std::is_same_v<T, Text>, std::string, std::conditional_t<std::is_same_v<T, Bool>, bool, T>>;

#define SOCIAL_MEMBER(Record, Type, Name) Stored<Type> Name{};

struct SDKSettingsData {
    SOCIAL_SETTINGS_FIELDS(SOCIAL_MEMBER)
};

struct SCNetworkData {
    SOCIAL_NETWORK_FIELDS(SOCIAL_MEMBER)
};

struct SCPlayerData {
    SOCIAL_PLAYER_FIELDS(SOCIAL_MEMBER)
    std::vector<SCNetworkData> networks;
};

/// `AccountId` is the sender, which only the server fills in.
struct SCMessage {
    SOCIAL_MESSAGE_FIELDS(SOCIAL_MEMBER)
};

struct SCPackageData {
    SOCIAL_PACKAGE_FIELDS(SOCIAL_MEMBER)
};

struct SCEventData {
    SOCIAL_EVENT_FIELDS(SOCIAL_MEMBER)
};

struct SCConfigsTypeMap {
    SOCIAL_CONFIG_FIELDS(SOCIAL_MEMBER)
};

struct League {
    int32_t id = 0;
    int32_t rangeLimit = 0;
    std::string configuration;
};

/// The room fields describe the current period; `RoomId`, `LeagueId` and `BoardId` are -1 until the player joins it.
struct SCTournamentData {
    SOCIAL_TOURNAMENT_FIELDS(SOCIAL_MEMBER)
    std::vector<League> leagues;
    std::map<std::string, std::string> configuration;
};

/// Positions count from 0; -1 means "not on the board".
struct SCAddScoreData {
    SOCIAL_ADD_SCORE_FIELDS(SOCIAL_MEMBER)
};

struct SCBoardPlayer {
    SOCIAL_BOARD_PLAYER_FIELDS(SOCIAL_MEMBER)
};

/// `Size` counts every score on the board. `Direction` is always 0: highest first.
struct SCBoardData {
    SOCIAL_BOARD_FIELDS(SOCIAL_MEMBER)
    std::vector<SCBoardPlayer> entries;
};

struct SCGetScoresResponse {
    SOCIAL_SCORES_RESPONSE_FIELDS(SOCIAL_MEMBER)
    std::vector<SCBoardData> boards;
};

#undef SOCIAL_MEMBER

/// One question about some boards.
struct ScoreQuery {
    enum class Kind { Range, Player, Positions, Friends, ScoresRange };

    Kind kind = Kind::Player;
    uint8_t id = 0;
    std::vector<int32_t> boards;
    int64_t from = 0;   ///< Range: the first position. ScoresRange: one end of the scores wanted.
    int64_t to = 0;     ///< ScoresRange: the other end.
    int64_t count = 0;  ///< Range, ScoresRange: the most entries wanted.
    std::vector<int64_t> positions;
};

struct ScoreQueries {
    std::vector<ScoreQuery> list;
};

struct StringList {
    std::vector<std::string> list;
};

using PlayerMap = std::map<uint32_t, SCPlayerData>;

}  // namespace social_sdk
