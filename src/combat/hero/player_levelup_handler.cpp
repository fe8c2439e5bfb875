/*
 * Builds the visible character: the class model goes under this object, the active weapon goes
 * into its hand, and the shooter, health, controller and shadow components are pointed at the new
 * parts. This happens at creation for the equipped class, and again with each call of
 * SpawnCorvaneModel. The order matters: the body comes first, then the head and hand are looked up
 * in it, then the gun is mounted, and the animator binds last, to the finished model.
 */
#include "combat/hero/player_levelup_handler.h"

#include <algorithm>

#include "combat/attack/weapon_effect_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/player_shooting_handler.h"
#include "combat/hero/shadow_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_class.h"
#include "skills/classes/player_skills_data.h"
#include "skills/weapons/weapon_config.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kFallbackGun = "Models/NewCorvane/Weapons/AssaultRifleHandler";
constexpr std::string_view kShortBarrel = "barrel_short_distance", kBarrel = "barrel",
                           kLongBarrel = "barrel_long_distance";

Ref<SceneObject> gunTemplate(const WeaponSpecs* row) {
    const std::string path = row ? row->weaponPrefabPath : "";
    if (const Ref<SceneObject> gun = path.empty() ? nullptr : loadTemplate(path)) return gun;
    // A missing row, an empty path and a template that does not load all end up here, with an
    // error in the log and the fallback rifle.
    Debug::LogError(
        "Error: Wrong path to the wepon prefab! Assault Rifle is added as default weapon! "
        "There is no template at \"" +
        path + "\"");
    return loadTemplate(kFallbackGun);
}

}  // namespace

void PlayerLevelupHandler::describe(Type<PlayerLevelupHandler>& type) {
    DESCRIBE_FIELDS(type, modelPathPrefix, HideCorvaneModel);
}

void PlayerLevelupHandler::onCreate() {
    const Ref<GameData> hub = GameData::Instance();
    const auto equipped = static_cast<std::size_t>(hub->GetCorvaneClassEquipped());
    // The equipped class serves as an index into the list here, and "at" throws if it lies
    // outside. SpawnCorvaneModel then searches the same list by type.
    SpawnCorvaneModel(hub->PlayerClassesAndSkills.at(equipped).PlayerClass->Type);

    if (!HideCorvaneModel) return;
    // Only the renderer is switched off, so the body's objects stay active. The gun is hidden by
    // deactivating the whole hand.
    if (currentMesh) currentMesh->setEnabled(false);
    setActiveIfAny(weaponHandler, false);
}

EPlayerClassType PlayerLevelupHandler::GetClassType() const {
    return playerClass ? playerClass->Type : EPlayerClassType::PLAYER_CLASS_UNASSIGNED;
}

void PlayerLevelupHandler::SpawnCorvaneModel(EPlayerClassType classType) {
    const auto& classes = GameData::Instance()->PlayerClassesAndSkills;
    const auto entry = std::ranges::find(classes, classType, [](const auto& row) { return row.PlayerClass->Type; });
    // An unlisted type leaves the earlier class in place. The first call has no earlier class to
    // fall back on, so its type must be in the list: buildBody reads playerClass without a check.
    if (entry != classes.end()) playerClass = entry->PlayerClass;

    // At once, or the animator would bind to the old bones.
    destroyNow(corvaneModel);
    buildBody();
    findHeadAndHand();
    if (weaponHandler) {
        mountGun();
    } else {
        Debug::LogError("Corvane prefab has no attached weapons !");
    }

    const Ref<Animator> mainAnimator = find<Animator>();
    mainAnimator->setController(playerClass->AnimationController);
    mainAnimator->rebind();
    mainAnimator->setEnabled(true);
}

void PlayerLevelupHandler::buildBody() {
    // With the default prefix, a ModelName of "Scout" loads "Prefabs/Characters/Scoutprefab".
    const std::string name = playerClass->ModelName + "prefab";
    corvaneModel = instantiate(loadTemplate(modelPathPrefix + name), object());
    corvaneModel->setName(name);
    corvaneModel->setLocalPosition({});
    corvaneModel->setLocalRotation({});
    currentMesh = corvaneModel->findInChildren<MeshRenderer>();
}

void PlayerLevelupHandler::findHeadAndHand() {
    weaponHandler = corvaneModel->findChild("**/weapon");
    const Ref<SceneObject> head = headOf(*corvaneModel);
    const Ref<PlayerHealthHandler> health = find<PlayerHealthHandler>();
    // The blood of a death is placed at this collider's centre. It has to be set anew for each
    // model, since the old head is destroyed with the old body.
    if (head && health) health->bodyPosition = head->find<Collider>();
}

void PlayerLevelupHandler::mountGun() {
    // Clears out whatever gun the model came with. The three barrel points stay, because
    // armShooter looks them up by these names.
    for (const Ref<SceneObject>& part : weaponHandler->children()) {
        const std::string& name = part->name();
        if (name != kShortBarrel && name != kBarrel && name != kLongBarrel) destroyNow(part);
    }

    const Ref<PlayerShootingHandler> shooter = find<PlayerShootingHandler>();
    const WeaponSpecs* row = shooter ? shooter->getActiveWeapon() : nullptr;
    // PlayerShootingHandler falls back to the same weapon in its onStart, so the gun in the hand
    // matches the gun that fires even when the model is built first.
    if (!row) row = GameData::Instance()->getActiveWeapon();

    const Ref<SceneObject> gun = instantiate(gunTemplate(row), weaponHandler);
    gun->setLocalPosition({});
    gun->setLocalRotation({});
    gun->setLocalScale(Vec3::one());
    placeWrapper(row);

    if (const Ref<PlayerController> controller = find<PlayerController>()) controller->heldGun = gun;
    if (const Ref<ShadowHandler> shading = find<ShadowHandler>()) shading->setModel(currentMesh, *gun);
    if (shooter) armShooter(*shooter, *gun, row);
}

void PlayerLevelupHandler::placeWrapper(const WeaponSpecs* row) {
    const Ref<SceneObject> wrapper = weaponHandler->parent();
    // The class's position, scale and rotation apply only to a hand that sits in such a wrapper.
    // Under any other parent the hand keeps the placement of its model.
    if (!contains(wrapper->name(), "WeaponWrapper")) return;

    const bool isShotgun = row && row->WeaponSkill == skillCatalogue().Shotgun;
    wrapper->setLocalPosition(playerClass->WeaponModelPosition);
    wrapper->setLocalScale(Vec3::one() * playerClass->WeaponModelScale);
    wrapper->setLocalEulerAngles(isShotgun ? playerClass->WeaponModelShotgunRotationOffset
                                           : playerClass->WeaponModelRotationOffset);
}

void PlayerLevelupHandler::armShooter(PlayerShootingHandler& shooter, const SceneObject& gun, const WeaponSpecs* row) {
    shooter.setWeaponAnimator(gun.findInChildren<Animator>());
    shooter.bulletSpawnShort = weaponHandler->findChild(kShortBarrel);
    // The muzzle depends on the gun object's name: one that contains "Minigun" fires from the long
    // barrel point, and others from the normal one.
    shooter.bulletSpawn = weaponHandler->findChild(contains(gun.name(), "Minigun") ? kLongBarrel : kBarrel);

    const Ref<WeaponEffectHandler> beam = gun.findInChildren<WeaponEffectHandler>();
    // The beam's range comes from the weapon row, so without a row the beam keeps its own
    // settings.
    if (!beam || !row) return;
    beam->setRange(row->getUpgradeValue(skillCatalogue().WeaponRange, find<PlayerSkillsData>()));
    beam->setShootingHandler(shooter);
}

}  // namespace corvane
