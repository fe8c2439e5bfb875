#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace corvane {

class GameData;
class SceneObject;
struct PlayerData;
struct SessionData;

/// The base of one family of `GameData`'s accessors. A family exists only as a part of the hub; it keeps its own
/// designer data and run-time state, and reaches the other families through `hub()`.
template <class Family>
class AccessorFamily {
protected:
    // Defined in game_data.h.
    GameData& hub();
    const GameData& hub() const;
    PlayerData& profile();
    const PlayerData& profile() const;
    SessionData& session();
    const SessionData& session() const;
};

}  // namespace corvane
