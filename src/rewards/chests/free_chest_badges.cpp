/*
 * Decides when ready free chests are pointed out: one handler tests a single record of the
 * profile, and the other asks two such handlers on each update and shows its hint while either
 * says yes.
 */
#include "rewards/chests/free_chest_badges.h"

#include "engine/scene/describe.h"
#include "rewards/chests/free_chest_data.h"
#include "state/game_data.h"

namespace corvane {

void FreeChestNotificationHandler::describe(Type<FreeChestNotificationHandler>& type) {
    type.base<NotificationHandler>();
    DESCRIBE_FIELDS(type, FreeChestDataIndex);
}

bool FreeChestNotificationHandler::IsNotificationActive() const {
    const std::vector<FreeChestData>& chests = GameData::Instance()->GetFreeChests();
    // An index outside the list, as before any chests have been created, counts as not ready.
    return FreeChestDataIndex >= 0 && FreeChestDataIndex < std::ssize(chests) &&
           chests[FreeChestDataIndex].GetRemainingTime() <= 0;
}

void FreeChestHintHandler::describe(Type<FreeChestHintHandler>& type) {
    DESCRIBE_FIELDS(type, FreeChestHandler1, FreeChestHandler2, NotificationHint);
}

void FreeChestHintHandler::onUpdate() {
    NotificationHint->setActive(FreeChestHandler1->IsNotificationActive() || FreeChestHandler2->IsNotificationActive());
}

}  // namespace corvane
