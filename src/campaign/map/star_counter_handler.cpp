/*
 * Shows the player's stars against the number that the next chapter needs, as text and as a fill
 * bar. Enabling only raises a flag, and the next update then draws the current count at once. The
 * animated overload clears that flag, because a pending update would otherwise show the final
 * number before the tween has counted up to it.
 */
#include "campaign/map/star_counter_handler.h"

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {

void StarCounterHandler::describe(Type<StarCounterHandler>& type) {
    DESCRIBE_FIELDS(type, proceedToPlanetText, starCounterText, fillBar);
}

void StarCounterHandler::onUpdate() {
    if (_needUpdate) updateStarCounter();
}

void StarCounterHandler::updateStarCounter() {
    _starCount = GameData::Instance()->getStarsCount();
    setStarCounter(static_cast<float>(_starCount));
}

void StarCounterHandler::updateStarCounter(float fillDuration, float fillDelay) {
    // `_starCount` takes the new total at once, and the old one becomes the start of the tween:
    // with 12 stored and 15 owned, it counts from 12 to 15.
    const int shown = std::exchange(_starCount, GameData::Instance()->getStarsCount());
    tween(this)
        .value(static_cast<float>(shown), static_cast<float>(_starCount), {this, &StarCounterHandler::setStarCounter})
        .timing({.seconds = fillDuration, .ease = Ease::InOutSine})
        .delay(fillDelay);
    _needUpdate = false;
}

void StarCounterHandler::setStarCounter(float value) {
    const GalaxyCampaign& campaign = *GameData::Instance()->getCampaign();
    const int chapter = campaign.GetNextChapterToUnlockWithStars();
    const int needed = campaign.GetAmountOfStarsToUnlockChapter(chapter);
    proceedToPlanetText->setText(formatText(Localizer::text("STARS_REQUIRED_TO_UNLOCK_CHAPTER"), chapter));
    starCounterText->setText(formatText("{0} / {1}", toInt(value), needed));
    fillBar->setFillAmount(value / static_cast<float>(needed));
    _needUpdate = false;
}

}  // namespace corvane
