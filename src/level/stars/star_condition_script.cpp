/*
 * Keeps a star's result and tells its listeners about it, each result at most once between two
 * calls of init.
 */
#include "level/stars/star_condition_script.h"

#include <utility>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/session/level_controller.h"
#include "level/session/player_beacon.h"

namespace corvane {

void StarConditionScript::describe(Type<StarConditionScript>& type) { DESCRIBE_FIELDS(type, remoteId); }

void StarConditionScript::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    starImage = starIcon;
    progressFillImage = progressFill;
    descriptionText = description;
    _success = _failure = _successEvaluated = false;
}

void StarConditionScript::succeed() {
    // The flag is set before the event goes out, so a listener that asks already sees the success,
    // and repeated calls stay silent. _failure is not consulted here, so a caller has to check it
    // first.
    if (!std::exchange(_success, true)) onSuccess();
}

void StarConditionScript::fail() {
    if (!std::exchange(_failure, true)) onFailure();
}

void StarConditionScript::succeedWhenPodLeaves() {
    if (!_failure && LevelController::Instance()->playerBeacon->isLeaving()) succeed();
}

void StarConditionScript::showProgress(float share) const {
    if (progressFillImage) progressFillImage->setFillAmount(share);
}

}  // namespace corvane
