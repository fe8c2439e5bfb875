#pragma once

#include <optional>

#include "enemies/ai_handler.h"

namespace corvane {

class Image;

/// Patrols as a neutral unit. Once it has seen the hero or been hit it keeps its distance and counts down to an alarm,
/// which makes it a tougher, hostile fighter.
class ScoutAI : public AIHandler {
public:
    static void describe(Type<ScoutAI>& type);

    void findTarget() override;
    void attackedBy(Ref<SceneObject> attacker) override;
    /// Back on patrol, without rising from the ground again.
    void reset() override;
    /// The alarm.
    void scoutingFinished();

private:
    void onStart() override;
    void onUpdate() override;

    void beginPatrol();
    bool seesHero() const;
    void beginCountdown();
    void countDown();
    void keepDistance(float nearest, float farthest);

    /// The whole width of its view, in degrees.
    float scoutingAngle = 0;
    float scoutingDistance = 0;
    float scoutTimeSeconds = 0;
    Ref<SceneObject> scoutIndicator;
    Ref<Image> scoutIndicatorFill;
    float healthIncreaseModifier = 1;
    SoundIds detectSound = SoundIds::SOUND_NONE;
    SoundIds alarmSound = SoundIds::SOUND_NONE;

    float _normalSpeed = 0;
    int _normalHealth = 0;
    /// None until it has detected the hero.
    std::optional<float> _scoutedTimestamp;
    bool _scoutingComplete = false;
    Ref<SceneObject> _player;
    bool hasStartedScouting = false;
};

}  // namespace corvane
