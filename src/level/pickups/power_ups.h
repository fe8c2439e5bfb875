#pragma once

#include <string>

#include "level/pickups/collectible_handler.h"

namespace corvane {

/// A power-up: it bobs on its spot, pays no currency, and comes back some time after it is taken.
class RespawnableItem : public CollectibleHandler {
public:
    static void describe(Type<RespawnableItem>& type);

    /// A versus match may swap the places of such items.
    bool isPowerUpItem = false;

protected:
    void onStart() override;
    void onUpdate() override;
    void collect() override;

    /// Who took it last. An assistant drone takes it for its owner.
    Ref<SceneObject> _itemCollector;

private:
    float respawnTime = 15;
    /// A marker that stays on its spot; may be empty.
    std::string itemSpawnBeaconTemplatePath;
    Vec3 _initialPosition;
};

class ItemHealth : public RespawnableItem {
public:
    static void describe(Type<ItemHealth>& type);

private:
    void collect() override;

    /// A share of the maximum health.
    float healthAmount = 0.33f;
};

class ItemDamage : public RespawnableItem {
public:
    static void describe(Type<ItemDamage>& type);

private:
    void collect() override;
};

class ItemSpeed : public RespawnableItem {
public:
    static void describe(Type<ItemSpeed>& type);

private:
    void collect() override;
};

/// Makes all of its collector's gear ready.
class ItemCooldownReset : public RespawnableItem {
public:
    static void describe(Type<ItemCooldownReset>& type);

private:
    void collect() override;
};

}  // namespace corvane
