#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

class DailyRewards;

/// The saved side of daily rewards, reward calendars and free chests.
class GameDataDailyRewards : public AccessorFamily<GameDataDailyRewards> {
public:
    static void describe(Type<GameDataDailyRewards>&) {}

    // TODO(rewards): this family's accessors and events; describe the database.

    AssetRef<DailyRewards> dailyRewardsDatabase;
};

}  // namespace corvane
