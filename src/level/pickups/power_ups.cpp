/*
 * Makes power-ups bob, give their collector a benefit, and return after a delay. The shared
 * collect step finds the collector, plays the sound, hides the item and books its return; each
 * kind runs that step first, because its own benefit goes to the collector stored there. Health
 * and cooldowns change at once, while damage and speed are added as components.
 */
#include "level/pickups/power_ups.h"

#include <cmath>
#include <numbers>

#include "combat/hero/character_traits.h"
#include "combat/hero/player_health_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "level/pickups/item_effects.h"
#include "level/session/level_controller.h"
#include "shell/audio/audio_manager.h"
#include "skills/gear/player_spawned.h"
#include "skills/gear/skill_slot.h"
#include "skills/gear/support/assistant_drone_ai.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr float kBobAmplitude = 0.5f;

}  // namespace

void RespawnableItem::describe(Type<RespawnableItem>& type) {
    type.base<CollectibleHandler>();
    DESCRIBE_FIELDS(type, isPowerUpItem, respawnTime, itemSpawnBeaconTemplatePath);
}

void RespawnableItem::onStart() {
    CollectibleHandler::onStart();
    _initialPosition = object().position();
    if (itemSpawnBeaconTemplatePath.empty()) return;
    if (const Ref<SceneObject> beacon = loadTemplate(itemSpawnBeaconTemplatePath)) {
        instantiate(beacon, _initialPosition);
    } else {
        Debug::LogError("There is no marker at '" + itemSpawnBeaconTemplatePath + "'", object());
    }
}

void RespawnableItem::onUpdate() {
    CollectibleHandler::onUpdate();
    // The sine plus one runs from 0 to 2, so the height runs from 0 to 1, and one bob takes two
    // seconds: 1 at 0.5 s, 0 at 1.5 s.
    const float height = (std::sin(Time::now() * std::numbers::pi_v<float>) + 1) * kBobAmplitude;
    object().setPosition(object().position().withY(height));
}

void RespawnableItem::collect() {
    _itemCollector = _attractedCollider->object();
    if (_itemCollector->find<AssistantDroneAI>()) _itemCollector = _itemCollector->find<PlayerSpawned>()->getOwner();
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && pickupSoundId != SoundIds::SOUND_NONE) {
        audio->playSoundAttenuatedForMulti(pickupSoundId, object(), -1, -1);
    }
    object().setActive(false);
    reset();
    object().setPosition(_initialPosition);
    // The item is inactive by now, so the level controller runs the timer for it.
    LevelController::Instance()->activateObject(object(), respawnTime);
}

void ItemHealth::describe(Type<ItemHealth>& type) {
    type.base<RespawnableItem>();
    DESCRIBE_FIELDS(type, healthAmount);
}

void ItemHealth::collect() {
    RespawnableItem::collect();
    const Ref<PlayerHealthHandler> health = _itemCollector->find<PlayerHealthHandler>();
    // The item is used up even if its collector gains nothing.
    if (!health || health->isDead()) return;
    const auto maximum = static_cast<float>(health->getMaxHealth());
    // With a maximum of 300 and a share of 0.33, health of 100 becomes 199, while 250 would become
    // 349 and is capped at 300.
    health->setHealth(std::min(health->getHealth() + healthAmount * maximum, maximum));
}

void ItemDamage::describe(Type<ItemDamage>& type) { type.base<RespawnableItem>(); }

void ItemDamage::collect() {
    RespawnableItem::collect();
    _itemCollector->add<ItemDamageEffect>();
}

void ItemSpeed::describe(Type<ItemSpeed>& type) { type.base<RespawnableItem>(); }

void ItemSpeed::collect() {
    RespawnableItem::collect();
    _itemCollector->add<ItemSpeedEffect>();
}

void ItemCooldownReset::describe(Type<ItemCooldownReset>& type) { type.base<RespawnableItem>(); }

void ItemCooldownReset::collect() {
    RespawnableItem::collect();
    // A bot carries its slots among its own children; the hero's are the HUD slots that the level
    // controller holds.
    const std::vector<Ref<SkillSlot>> slots = isBotPlayer(*_itemCollector)
                                                  ? _itemCollector->findAllInChildren<SkillSlot>()
                                                  : LevelController::Instance()->getSlots();
    for (const Ref<SkillSlot>& slot : slots) slot->resetCooldown();
}

}  // namespace corvane
