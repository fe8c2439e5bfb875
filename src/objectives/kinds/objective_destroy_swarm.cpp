/*
 * Runs two phases over one bar: the swarm has to be killed, and then a bomb planted at the nest.
 * The spawner reports the kills, and _enemiesKilledConfirmed marks the change of phase for good.
 * Each frame onUpdate looks for that change first and then calls inside or outside, which choose
 * their prompt and work by the flag. Entering the circle is what sends the waves.
 */
#include "objectives/kinds/objective_destroy_swarm.h"

#include "campaign/text/ingame_text_handler.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"

namespace corvane {

void ObjectiveDestroySwarm::describe(Type<ObjectiveDestroySwarm>& type) {
    type.base<BombObjective>();
    DESCRIBE_FIELDS(type, objectiveExp, expCurve, timerProgressFill);
    DESCRIBE_FIELDS(type, bombPlantingTime, nestPrefab, nestColapsedPrefab);
    DESCRIBE_STATE(type, _enemiesKilledConfirmed, _currentBombPlantingTime);
}

void ObjectiveDestroySwarm::onCreate() {
    BombObjective::onCreate();
    _textLureEnemies = enterPrompt("OBJECTIVE_LURE_ENEMIES");
    _textPlant = enterPrompt("OBJECTIVE_PLANT_BOMB");
}

void ObjectiveDestroySwarm::SetActive() {
    BombObjective::SetActive();
    showBar();
}

float ObjectiveDestroySwarm::GetProgress() const { return _spawner->getProgress(); }

void ObjectiveDestroySwarm::onUpdate() {
    if (!IsActive() || IsFinished()) return;
    // Holds for the first phase; in the second, inside and outside overwrite it through
    // showPlanting.
    timerProgressFill->setFillAmount(GetProgress());
    if (!_enemiesKilledConfirmed && _spawner->areAllEnemiesKilled()) {
        _enemiesKilledConfirmed = true;
        // From here on leaving the circle has to count, as outside takes planting time back.
        _objectiveCircle->ChangeToCanBeDeactivate();
        pulseBar(timerProgressFill->object());
        _currentBombPlantingTime = 0;
    }
    if (_objectiveCircle->isActivated()) {
        inside();
    } else {
        outside();
    }
}

void ObjectiveDestroySwarm::outside() {
    if (_enemiesKilledConfirmed) {
        _ingameText->showText(_textPlant, 0);
        _currentBombPlantingTime = moveTowards(_currentBombPlantingTime, 0, Time::delta());
        showPlanting();
    } else if (!_spawner->isActive()) {
        _ingameText->showText(_textLureEnemies, 0);
    }
}

void ObjectiveDestroySwarm::inside() {
    if (!_enemiesKilledConfirmed) {
        say("OBJECTIVE_KILL_ALL_ENEMIES");
        sendWaves(true);
        // Returning here keeps planting time from building up while enemies are left.
        return;
    }
    say("OBJECTIVE_PLANTING_BOMB");
    // The bar shows the planting as it stood when the frame began.
    showPlanting();
    _currentBombPlantingTime += workThisFrame();
    if (_currentBombPlantingTime >= bombPlantingTime) {
        plantBomb(*findPlayerInTheCircle(), "Prefabs/Particles/ScaleableExplosion");
    }
}

void ObjectiveDestroySwarm::showPlanting() {
    // With a planting time of 5 seconds, 2 seconds fill the bar to 0.4.
    timerProgressFill->setFillAmount(inverseLerp(0, bombPlantingTime, _currentBombPlantingTime));
}

void ObjectiveDestroySwarm::onBlownUp() {
    nestPrefab->setActive(false);
    nestColapsedPrefab->setActive(true);
}

}  // namespace corvane
