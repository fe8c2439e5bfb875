#include "skills/robot/robot_levelup_handler.h"

#include <array>

#include "combat/attack/shooting_handler.h"
#include "engine/scene/describe.h"
#include "skills/classes/player_class.h"
#include "skills/robot/equipped_class.h"

namespace corvane {
namespace {

constexpr std::array kBarrelNames{"Barrelright", "BarrelLeft", "Barrelright_down", "BarrelLeft_down"};

Ref<SceneObject> findHead(SceneObject& part) {
    if (part.name().find("Head") != std::string::npos) return &part;
    for (SceneObject* child : part.childrenInPlace()) {
        if (const Ref<SceneObject> head = findHead(*child)) return head;
    }
    return {};
}

}  // namespace

void RobotLevelupHandler::describe(Type<RobotLevelupHandler>& type) {
    DESCRIBE_FIELDS(type, pathToRobotModel, LightClassScaleMultiplier, StandardClassScaleMultiplier,
                    HeavyClassScaleMultiplier);
    DESCRIBE_STATE(type, modelName);
}

void RobotLevelupHandler::SpawnRobotModel() {
    const EPlayerClassType heroClass = equippedClass().PlayerClass->Type;
    const bool isHeavy = heroClass == EPlayerClassType::PLAYER_CLASS_HEAVY;
    const bool isLight = heroClass == EPlayerClassType::PLAYER_CLASS_LIGHT;
    const bool hasLasers = isHeavy || isLight;

    const float scale = isHeavy   ? HeavyClassScaleMultiplier
                        : isLight ? LightClassScaleMultiplier
                                  : StandardClassScaleMultiplier;
    object().setLocalScale(object().localScale() * scale);
    modelName = isHeavy ? "RobotRoot_Level3" : isLight ? "RobotRoot_Level2" : "RobotRoot_Level1";
    const Ref<SceneObject> robotModel = instantiate(loadTemplate(pathToRobotModel + modelName), &object());

    ShootingHandler& gun = *find<ShootingHandler>();
    gun.weaponId = hasLasers ? WeaponIds::WEAPON_ROBOT_TIER_2_BASIC : WeaponIds::WEAPON_ROBOT_TIER_1_BASIC;
    if (hasLasers) gun.attackSound = SoundIds::SOUND_ROBOT_LASER_GUN;
    gun.rotatedTransform = findHead(*robotModel);
    const std::size_t nrOfBarrels = hasLasers ? 4 : 2;
    gun.bulletSpawns.clear();
    for (std::size_t i = 0; i < nrOfBarrels; ++i) {
        gun.bulletSpawns.push_back(gun.rotatedTransform->findChild(kBarrelNames[i]));
    }
    gun.bulletSpawn = gun.bulletSpawns.front();
}

}  // namespace corvane
