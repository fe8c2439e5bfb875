#pragma once

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "skills/gear/skill_ids.h"

namespace corvane {

class Activatable;
class Button;
class HealthHandler;
class Image;
class Text;
struct SkillSpecs;

/// One equipped gear item, from the press to its arrival, and its cooldown. It is a button of the HUD, or sits on a bot
/// player with none of its pictures.
class SkillSlot : public Component {
public:
    static void describe(Type<SkillSlot>& type);

    /// An item that takes over its owner is running. It blocks the slots of the hero and of every bot.
    static bool& isAnyItemActive();

    /// Both are none for an empty slot.
    void init(SkillSpecs* specs, Ref<SceneObject> skillOwner);
    /// The press. A bot's slot does not refuse it during the cooldown, so its brain asks `isInCooldown` first.
    void activated();

    bool isInCooldown() const { return Time::now() - _timestamp < _cooldownTime; }
    float getCooldownTime() const { return _cooldownTime; }
    /// Makes every use available at once.
    void resetCooldown();
    void DecreeseSkillsCooldown(float multiplicationValue) { _cooldownTime *= multiplicationValue; }
    /// The uses that are out.
    int getInstanceCount() const { return _currentInstanceCount; }
    void updateInstanceCount(int amount);
    void setButtonInteractable(bool interactable) { _buttonInteractable = interactable; }
    void setSkillDelay(float delay) { _skillDelay = delay; }

    /// Its place among the equipped gear; -1 on a bot.
    int skillIndex = -1;
    SkillIds id = SkillIds::PLAYER_SKILL_NONE;

private:
    static constexpr float kLongAgo = -10000;

    /// A use that is recovering.
    struct SkillInstance {
        float timestamp = 0;
        /// When the counter's ring began to show it, which is when the use before it had recovered.
        float tempStamp = 0;
    };

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    bool isRefused() const;
    /// The first free item of the pool, switched off and owned; none when the gear has no pool.
    Ref<Activatable> takeItem() const;
    static std::optional<Vec3> findPointFor(Activatable& item);
    void startCooldown();
    void playForHero(SoundIds sound) const;
    Routine deliver(Vec3 point, bool fromOrbit);
    void startFall(Activatable& item, Vec3 point);
    void arrive(Activatable& item, Vec3 point) const;

    bool areAllUsesOut() const { return std::ssize(_instances) == _maxInstanceCount; }
    void showCooldown();
    void recoverUses();
    float recoveredShare() const;

    Ref<SceneObject> cooldownBase;
    Ref<Image> cooldownImage;
    Ref<Text> cooldownText;
    Ref<Image> iconImage;
    /// Shown for gear with several uses.
    Ref<SceneObject> instanceCountBase;
    Ref<Image> instanceCountFill;
    Ref<Text> instanceCountText;
    /// The lock after one of several uses.
    float _durationBetweenUsages = 3;

    Ref<SceneObject> _skillOwner;
    Ref<HealthHandler> playerHealthHandler;
    bool isGhost = false;
    SoundIds _useSoundId = SoundIds::SOUND_NONE;
    float _cooldownTime = 0;
    /// 0 or less for an item without an end.
    float _skillDuration = 0;
    float _skillDelay = 0;
    int _maxInstanceCount = 0;

    float _timestamp = kLongAgo;
    /// Oldest first. Only gear with a duration has any.
    std::vector<SkillInstance> _instances;
    int _currentInstanceCount = 0;
    /// It has raised `isAnyItemActive` for an item that has yet to arrive.
    bool _isDeliveringBlocker = false;
    std::vector<Ref<Activatable>> _fallingItems;
    Ref<Button> _button;
    bool _buttonInteractable = true;
    int _previousTimeDisplayed = -1;
};

}  // namespace corvane
