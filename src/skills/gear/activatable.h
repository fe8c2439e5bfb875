#pragma once

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"

namespace corvane {

class Image;
class PlayerSkillsData;

/// A gear item in play. A `SkillSlot` takes it from its pool, gives it an owner, places it and activates it; it goes
/// back by switching its object off.
class Activatable : public Component {
public:
    static void describe(Type<Activatable>& type);

    /// `end` is the game time at which it is deactivated; 0 or less for never.
    virtual void activate(float end);
    /// Its time is up.
    virtual void deactivate() = 0;
    /// Where it would like to be put, best first. Asked while it is still in its pool, after `setOwner`.
    virtual std::vector<Vec3> getSpawnPosition() = 0;

    virtual void setOwner(Ref<SceneObject> owner);
    Ref<SceneObject> getOwner() const { return _owner; }
    /// Whether no gear can be used while it runs. Such an item clears `SkillSlot::isAnyItemActive` when it ends;
    /// if it is switched off before that, this class does.
    virtual bool isBlockingOtherActivations() const { return false; }

    /// The bar of the time that is left, shown while the item is activated.
    Ref<SceneObject> durationFillBase;
    Ref<Image> durationFill;
    /// It falls onto open ground, after a beacon has marked the spot.
    bool dropFromOrbit = false;
    bool resetOnDropComplete = true;

protected:
    void onCreate() override;
    void onStart() override { showDuration(); }
    void onUpdate() override;
    void onDisable() override;

    bool isActivated() const { return _isActivated; }
    /// Makes the hero the owner of an item that has none.
    SceneObject& ownerOrHero();

    SoundIds activatedSound = SoundIds::SOUND_NONE;

    /// The owner's; may be none.
    Ref<PlayerSkillsData> _skillsData;
    /// The activation effect, which follows the item.
    Ref<SceneObject> _effect;
    float _startTime = 0;
    float _endTime = 0;

private:
    void showDuration();

    PoolIds activationEffect = PoolIds::POOLED_UNNASSIGNED;

    Ref<SceneObject> _owner;
    bool _isActivated = false;
};

}  // namespace corvane
