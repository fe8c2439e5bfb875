#pragma once

#include "backend/native/base_data.h"
#include "backend/native/native_utils.h"

namespace corvane {

/// A tournament, whose rooms follow one another every `RoomTimeSpan` seconds from `StartTime`. `RoomId`, `LeagueId` and
/// `BoardId` are -1 until the player has joined the current period.
class SCTournamentData : public BaseData {
public:
    using BaseData::BaseData;

    struct SCTournamentLeague {
        /// None when the configuration is missing or does not fit `T`.
        template <class T>
        std::optional<T> GetConfigAsObject() const {
            if (!Configuration) return std::nullopt;
            return native::Utils::DeserializeData<T>(*Configuration);
        }

        int Id = -1;
        int RangeLimit = -1;
        std::optional<std::string> Configuration;
    };

    int LeaguesCount() const;
    std::optional<SCTournamentLeague> GetLeagueAtIndex(int Index) const;
    bool HasConfigKey(const std::string& Key) const;
    std::optional<std::string> GetConfigValue(const std::string& Key) const;

    SOCIAL_TOURNAMENT_FIELDS(CORVANE_RECORD_PROPERTY)
};

}  // namespace corvane
