#pragma once

#include "engine/core/ref.h"

namespace corvane {

class SceneObject;

/// Of a fire breath's three flames, the one for this mission's planet. The arctic flame also burns on every planet but
/// the jungle and the desert.
Ref<SceneObject> flameForSessionPlanet(const Ref<SceneObject>& jungle, const Ref<SceneObject>& desert,
                                       const Ref<SceneObject>& arctic);

}  // namespace corvane
