#include "level/stars/star_condition_script.h"

#include "engine/scene/describe.h"

namespace corvane {

void StarConditionScript::describe(Type<StarConditionScript>& type) { DESCRIBE_FIELDS(type, remoteId); }

void StarConditionScript::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    starImage = starIcon;
    progressFillImage = progressFill;
    descriptionText = description;
    _success = _failure = _successEvaluated = false;
}

}  // namespace corvane
