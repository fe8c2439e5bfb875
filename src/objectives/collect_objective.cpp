/*
 * Runs a collecting objective frame by frame: time fills inside the circle and drains outside it,
 * and `collect` ends it once. The derived kind supplies its bar and prompts through `parts` and
 * acts in `onCollected`.
 */
#include "objectives/collect_objective.h"

#include "campaign/text/ingame_text_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"

namespace corvane {

void CollectObjective::describe(Type<CollectObjective>& type) {
    type.base<CircleObjective>();
    DESCRIBE_FIELDS(type, collectTime);
    DESCRIBE_STATE(type, _collected, _currentCollectTime);
}

void CollectObjective::onCreate() {
    CircleObjective::onCreate();
    parts().bar->setActive(false);
    collectTime = withFasterCompletion(collectTime);
    _textDisplay = enterPrompt(parts().outsideText);
    _textProgress = Localizer::text(parts().insideText);
}

float CollectObjective::ownProgress() const {
    return _collected ? 1 : inverseLerp(0, collectTime, _currentCollectTime);
}

void CollectObjective::onUpdate() {
    // Once collected, the time no longer drains and `onCollected` cannot run a second time.
    if (!IsActive() || _collected) return;
    if (_objectiveCircle->isActivated()) {
        fill();
    } else {
        drain();
    }
    parts().fill->setFillAmount(ownProgress());
    // The time has to pass the limit: at exactly `collectTime` the bar is full, but collecting
    // waits for a later frame.
    if (_currentCollectTime > collectTime) collect();
}

void CollectObjective::fill() {
    _currentCollectTime += workThisFrame();
    _ingameText->showText(_textProgress, 0);
    // The bar first appears on entering the circle and then stays up while it drains, until
    // `collect` hides it.
    parts().bar->setActive(true);
}

void CollectObjective::drain() {
    // Draining goes by plain frame time, not by `workThisFrame`, and stops at 0.
    _currentCollectTime = moveTowards(_currentCollectTime, 0, Time::delta());
    _ingameText->showText(_textDisplay, 0);
}

void CollectObjective::collect() {
    _collected = true;
    parts().bar->setActive(false);
    say("OBJECTIVE_COMPLETE", kVerdictSeconds);
    _objectiveCircle->Shrink(0);
    if (parts().disableColliderWhenCompleted) disableAll({find<Collider>()});
    // Comes last, so the kind's own step finds the objective already closed.
    onCollected();
}

}  // namespace corvane
