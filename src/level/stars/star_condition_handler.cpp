/*
 * Binds one HUD row to a shared star script, drives the script on each update, and turns its
 * results into what the row shows and the count of earned stars. Listeners are attached when the
 * row is enabled or bound, and removed when it is disabled or rebound. Results are drawn through
 * the references that init gives the script.
 */
#include "level/stars/star_condition_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/stars/star_condition_script.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kFailedTextAlpha = 0.3f;

}  // namespace

void StarConditionHandler::describe(Type<StarConditionHandler>& type) {
    DESCRIBE_FIELDS(type, description, starIcon, starIconBg, starProgressFill, colorDot);
}

void StarConditionHandler::setStarCondition(const StarCondition& starCondition, bool starObtained) {
    // Must run before the script is replaced, because unsubscribe reaches only the one held now.
    unsubscribe();
    _starConditionScript = starCondition.starConditionScript;
    if (!_starConditionScript) return;

    // Listening starts before the parameter is set, since a script may fail while taking it, as
    // the weapon and gear stars do without their item. The init in between clears the previous
    // mission's result.
    subscribe();
    _starConditionScript->init(starIcon, starProgressFill, description);
    starCondition.setStarConditionValue();
    description->setText(_starConditionScript->getDescription());

    // A star won earlier shows its icon from the start; otherwise the background and progress fill
    // stand in its place.
    starIconBg->object().setActive(!starObtained);
    starProgressFill->object().setActive(!starObtained);
    starIcon->object().setActive(starObtained);
    colorDot->object().setActive(false);
}

bool StarConditionHandler::isSuccess() const { return _starConditionScript && _starConditionScript->getIsSuccess(); }

void StarConditionHandler::onUpdate() {
    if (_starConditionScript) _starConditionScript->update();
}

void StarConditionHandler::subscribe() {
    if (!_starConditionScript) return;
    // A row that was bound while hidden is listening already, and would count its star twice.
    unsubscribe();
    _starConditionScript->onSuccess.add(this, &StarConditionHandler::onSuccessAction);
    _starConditionScript->onFailure.add(this, &StarConditionHandler::onFailureAction);
}

void StarConditionHandler::unsubscribe() {
    if (!_starConditionScript) return;
    _starConditionScript->onSuccess.removeOwnedBy(*this);
    _starConditionScript->onFailure.removeOwnedBy(*this);
}

void StarConditionHandler::onSuccessAction() {
    _starConditionScript->starImage->object().setActive(true);
    _starConditionScript->progressFillImage->object().setActive(false);
    GameData::Instance()->increaseEarnedStars();
}

void StarConditionHandler::onFailureAction() { _starConditionScript->descriptionText->setAlpha(kFailedTextAlpha); }

}  // namespace corvane
