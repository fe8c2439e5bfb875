#pragma once

#include "backend/native/base_data.h"

namespace corvane {

/// One score: made by the game to submit it, and handed back with its positions (-1 for none) and flags filled in.
class SCAddScoreData : public BaseData {
public:
    using BaseData::BaseData;

    static SCAddScoreData Construct(uint32_t BoardKey, uint32_t Score);
    static DataArray<SCAddScoreData> ConstructArray(int ArraySize);

    SOCIAL_ADD_SCORE_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// One entry of a board. The best score has position 0, and the earlier wins a tie.
class SCBoardPlayer : public BaseData {
public:
    using BaseData::BaseData;

    SOCIAL_BOARD_PLAYER_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// The entries of a board that one request asked for. `Size` counts all of its entries.
class SCBoardData : public BaseData {
public:
    using BaseData::BaseData;

    DataArray<SCBoardPlayer> GetPlayerDataCopy() const;

    SOCIAL_BOARD_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// The answer to the request that carried the same `Id`: one board for each that it named.
class SCGetScoresResponse : public BaseData {
public:
    using BaseData::BaseData;

    DataArray<SCBoardData> GetBoardsCopy() const;

    SOCIAL_SCORES_RESPONSE_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// The requests of one `GetScoresAsk`. Positions and counts are decimal texts.
class GetScoresAskDataCollection : public BaseData {
public:
    using BaseData::BaseData;

    static GetScoresAskDataCollection Construct();

    void RequestRange(uint8_t id, const std::string& From, const std::string& Count, const std::vector<int>& Boards);
    /// The player's own entry.
    void RequestPlayer(uint8_t id, const std::vector<int>& Boards);
    void RequestPositions(uint8_t id, const std::vector<std::string>& Positions, const std::vector<int>& Boards);
    void RequestFriends(uint8_t id, const std::vector<int>& Boards);
    /// The best `Count` entries whose scores lie between `From` and `To`, both included.
    void RequestScoresRange(uint8_t id, int From, int To, int Count, const std::vector<int>& Boards);
};

}  // namespace corvane
