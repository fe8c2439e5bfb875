/*
 * Picks a fire breath's flame by the planet of the current session. The chosen reference is
 * returned even if empty, so callers must check it.
 */
#include "enemies/boss/breath_flames.h"

#include "engine/scene/scene_object.h"
#include "state/game_data.h"

namespace corvane {

Ref<SceneObject> flameForSessionPlanet(const Ref<SceneObject>& jungle, const Ref<SceneObject>& desert,
                                       const Ref<SceneObject>& arctic) {
    switch (GameData::Instance()->getSessionPlanet()) {
        case PlanetIds::PLANET_JUNGLE: return jungle;
        case PlanetIds::PLANET_DESERT: return desert;
        default: return arctic;
    }
}

}  // namespace corvane
