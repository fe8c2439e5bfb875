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
    DESCRIBE_FIELDS(type, collectTime, progressBar, progressFill, displayText, progressText,
                    disableColliderWhenCompleted);
    DESCRIBE_STATE(type, _collected, _currentCollectTime);
}

void CollectObjective::onCreate() {
    CircleObjective::onCreate();
    progressBar->setActive(false);
    collectTime = withFasterCompletion(collectTime);
    _textDisplay = enterPrompt(displayText);
    _textProgress = Localizer::text(progressText);
}

float CollectObjective::ownProgress() const {
    return _collected ? 1 : inverseLerp(0, collectTime, _currentCollectTime);
}

void CollectObjective::onUpdate() {
    if (!IsActive() || _collected) return;
    if (_objectiveCircle->isActivated()) {
        fill();
    } else {
        drain();
    }
    progressFill->setFillAmount(ownProgress());
    if (_currentCollectTime > collectTime) collect();
}

void CollectObjective::fill() {
    _currentCollectTime += workThisFrame();
    _ingameText->showText(_textProgress, 0);
    progressBar->setActive(true);
}

void CollectObjective::drain() {
    _currentCollectTime = moveTowards(_currentCollectTime, 0, Time::delta());
    _ingameText->showText(_textDisplay, 0);
}

void CollectObjective::collect() {
    _collected = true;
    progressBar->setActive(false);
    say("OBJECTIVE_COMPLETE", kVerdictSeconds);
    _objectiveCircle->Shrink(0);
    if (disableColliderWhenCompleted) disableAll({find<Collider>()});
    onCollected();
}

}  // namespace corvane
