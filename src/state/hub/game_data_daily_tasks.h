#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

class DailyTasks;

/// The saved side of daily tasks and task calendars.
class GameDataDailyTasks : public AccessorFamily<GameDataDailyTasks> {
public:
    static void describe(Type<GameDataDailyTasks>&) {}

    /// Gives a task to every slot that needs one.
    void CheckDailyTasks();

    // TODO(rewards): this family's accessors and events; describe the database.

    AssetRef<DailyTasks> dailyTasksDatabase;
};

}  // namespace corvane
