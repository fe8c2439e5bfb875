#pragma once

#include "engine/data/type.h"

namespace corvane {

/// What the profile keeps of one trophy.
struct SavedTrophyData {
    static void describe(Type<SavedTrophyData>& type);

    int Progress = 0;
    /// How many players hold the trophy, as last heard from the backend.
    int SuccessfulPlayersAmount = 0;
    bool ReadyToClaim = false;
};

}  // namespace corvane
