/*
 * Gives the robot the model, size and gun that belong to the equipped hero class. Everything
 * happens once at creation: the class decides the model name, weapon, barrel count and scale, then
 * the model is instantiated and the shooting handler is connected to its head and barrels. The
 * template must therefore contain a head part with barrels under the expected names.
 */
#include "skills/robot/robot_levelup_handler.h"

#include <array>

#include "combat/attack/shooting_handler.h"
#include "engine/scene/describe.h"
#include "skills/classes/player_class.h"
#include "skills/robot/equipped_class.h"

namespace corvane {
namespace {

constexpr std::array kBarrelNames{"Barrelright", "BarrelLeft", "Barrelright_down", "BarrelLeft_down"};

// Searches depth first, beginning with the part itself, and returns the first whose name contains
// "Head" with that capital. The result is empty if no part matches.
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

void RobotLevelupHandler::onCreate() {
    robotShootingHandler = find<ShootingHandler>();
    // Taken before SpawnRobotModel changes the scale, so the class multiplier applies to the
    // original size.
    DefaultScale = object().localScale();
    SpawnRobotModel();
}

void RobotLevelupHandler::SpawnRobotModel() {
    // Each robot carries the model itself: a look-up by its tag would dress whichever robot came first.
    parentObject = &object();

    const EPlayerClassType heroClass = equippedClass().PlayerClass->Type;
    const bool isHeavy = heroClass == EPlayerClassType::PLAYER_CLASS_HEAVY;
    const bool isLight = heroClass == EPlayerClassType::PLAYER_CLASS_LIGHT;
    const bool hasLasers = isHeavy || isLight;
    ShootingHandler& gun = *robotShootingHandler;
    modelName = isHeavy ? "RobotRoot_Level3" : isLight ? "RobotRoot_Level2" : "RobotRoot_Level1";
    gun.weaponId = hasLasers ? WeaponIds::WEAPON_ROBOT_TIER_2_BASIC : WeaponIds::WEAPON_ROBOT_TIER_1_BASIC;
    // The standard class keeps the attack sound that the shooting handler already has.
    if (hasLasers) gun.attackSound = SoundIds::SOUND_ROBOT_LASER_GUN;
    // Counts from the front of kBarrelNames: 2 takes "Barrelright" and "BarrelLeft", and 4 adds
    // the two "_down" barrels. It must not exceed the length of that array.
    nrOfBarrels = hasLasers ? 4 : 2;
    const float scale = isHeavy   ? HeavyClassScaleMultiplier
                        : isLight ? LightClassScaleMultiplier
                                  : StandardClassScaleMultiplier;
    object().setLocalScale(DefaultScale * scale);

    robotModel = instantiate(loadTemplate(pathToRobotModel + modelName), parentObject);
    robotModel->setLocalPosition({});
    robotModel->setLocalRotation({});

    robotHead = findHead(*robotModel);
    gun.rotatedTransform = robotHead;
    // Emptied first, so that the gun fires only from the barrels of the model just made.
    gun.bulletSpawns.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(nrOfBarrels); ++i) {
        gun.bulletSpawns.push_back(robotHead->findChild(kBarrelNames[i]));
    }
}

}  // namespace corvane
