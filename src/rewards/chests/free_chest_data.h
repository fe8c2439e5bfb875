#pragma once

#include <cstdint>

#include "engine/data/type.h"

namespace corvane {

/// One of the two free chests, as the profile keeps it.
struct FreeChestData {
    static void describe(Type<FreeChestData>& type);

    /// The chest is ready at 0 or less.
    std::int64_t GetRemainingTime() const;

    /// On the game clock.
    std::int64_t openTimestamp = 0;
    bool isOpened = false;
};

}  // namespace corvane
