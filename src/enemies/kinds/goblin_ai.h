#pragma once

#include "enemies/ai_handler.h"

namespace corvane {

class CollectibleSource;
class Image;

/// The treasure goblin: it sheds coins, runs from the hero, and escapes unless it is killed in time.
class GoblinAI : public AIHandler {
public:
    static void describe(Type<GoblinAI>& type);

    using AIHandler::kill;
    void kill() override;
    /// Only a goblin that has got away looks for company again.
    void findTarget() override;
    void attackedBy(Ref<SceneObject> /*attacker*/) override {}
    void SetExp(int exp) { experience = exp; }

private:
    void onStart() override;
    void onUpdate() override;

    void setTimeToEscapeLeft(float left);
    bool isHeroNear() const;
    void findRoute();
    Routine getDestination();
    void spawnCoin();
    void escape();

    /// Seconds; 0 or less for never.
    float timeToEscape = 60;
    Ref<Image> timerFill;
    bool showTimer = false;
    Ref<SceneObject> escapeEffect;
    /// It drops one more than this.
    int maxCollectibleToDrop = 10;
    float delayToDrop = 3;
    float dropRepeatRate = 1;
    /// It flees from a hero who is nearer than this.
    int distance = 15;

    int _droppedCollectibles = 0;
    float _timeToEscapeLeft = 0;
    bool _escaped = false;
    Ref<CollectibleSource> _collectibleSource;
    Ref<SceneObject> _player;
    float _minSqrDistance = 0;
    float _findDestinationNextTime = 0;
    /// No search for a refuge is running.
    bool lastMoveEnd = true;
    int experience = 0;
};

}  // namespace corvane
