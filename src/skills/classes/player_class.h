#pragma once

#include <string>

#include "engine/core/vector.h"
#include "engine/data/asset.h"
#include "skills/classes/player_class_type.h"

namespace corvane {

class AnimatorController;
class Sprite;

/// How the hero of one class looks and holds his weapon.
class PlayerClass : public Asset {
public:
    static void describe(corvane::Type<PlayerClass>& type);

    EPlayerClassType Type = EPlayerClassType::PLAYER_CLASS_STANDARD;
    /// A text key.
    std::string ClassName;
    std::string SkillNamePrefix;
    AssetRef<AnimatorController> AnimationController;
    /// The resource name of the hero's model, which brings its own skeleton.
    std::string ModelName;
    Vec3 WeaponModelPosition;
    Vec3 WeaponModelRotationOffset;
    Vec3 WeaponModelShotgunRotationOffset;
    float WeaponModelScale = 1;
    AssetRef<Sprite> CardIcon;
};

}  // namespace corvane
