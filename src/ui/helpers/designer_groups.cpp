/*
 * Registers the fields of three small data holders so that content can fill them. The one piece of
 * behaviour is `AddOrGet`, which hands back the `ContentInfo` an object already carries and adds
 * one only when there is none.
 */
#include "ui/helpers/designer_groups.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "leaderboards/showcase_handlers.h"
#include "live_events/live_event_chest_switch_handler.h"
#include "skills/preview/skills_3d_preview_manager.h"

namespace corvane {

void Groups3DObjects::describe(Type<Groups3DObjects>& type) {
    DESCRIBE_FIELDS(type, Skills, Currencies, Chests, HordeChests, Shop);
}

void ContentInfo::describe(Type<ContentInfo>& type) { DESCRIBE_FIELDS(type, LocalizedFromId); }

Ref<ContentInfo> ContentInfo::AddOrGet(Ref<SceneObject> object) { return object->findOrAdd<ContentInfo>(); }

void QuestResultItem::describe(Type<QuestResultItem>& type) {
    DESCRIBE_FIELDS(type, baseName, statusImage, xpRewardText, coinRewardText);
}

}  // namespace corvane
