#pragma once

#include <cstdint>
#include <string>

namespace corvane {

template <class T>
class Type;

struct TournamentCustomConfig {
    static void describe(Type<TournamentCustomConfig>& type);
    bool operator==(const TournamentCustomConfig&) const = default;

    /// 1 for the first.
    int eventLevel = 0;
    /// Such as "VERSUS".
    std::string eventType;
};

/// How a tournament's room ended for the player, as the backend sends it and the profile keeps it.
struct TournamentEndMessage {
    static void describe(Type<TournamentEndMessage>& type);
    bool operator==(const TournamentEndMessage&) const = default;

    int tid = 0;      ///< The tournament's id.
    std::string n;    ///< Its name.
    int lid = 0;      ///< The league's id.
    int sv = 0;       ///< The player's score.
    int bp = 0;       ///< The player's position; 0 is the first.
    int64_t ret = 0;  ///< When the room ended.
    TournamentCustomConfig tcfg;
};

}  // namespace corvane
