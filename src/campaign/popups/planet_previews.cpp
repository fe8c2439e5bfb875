/*
 * Switches the planet popup's models to suit a mission: the planet by its type, the hint picture
 * by its name.
 */
#include "campaign/popups/planet_previews.h"

#include "enemies/boss/boss_fight_config.h"
#include "engine/scene/describe.h"
#include "level/mission/mission.h"

namespace corvane {

void PlanetDetails3DPreview::describe(Type<PlanetDetails3DPreview>& type) { DESCRIBE_FIELDS(type, PlanetMeshes); }

void PlanetDetails3DPreview::SetMission(const Mission& mission) { showPlanetOfType(PlanetMeshes, mission.PlanetType); }

void Hints3DPreview::describe(Type<Hints3DPreview>& type) { DESCRIBE_FIELDS(type, ObjectsParent); }

void Hints3DPreview::SetMission(const AssetRef<BossFightConfig>& bossFightConfig, std::string_view hintId) {
    const std::string key = bossFightConfig ? enumName(bossFightConfig->EnemyType) : std::string(hintId);
    // The comparison is exact, and every child is set, so the previous picture goes out. A key
    // that no child bears leaves them all hidden.
    for (const Ref<SceneObject>& picture : ObjectsParent->children()) picture->setActive(picture->name() == key);
}

}  // namespace corvane
