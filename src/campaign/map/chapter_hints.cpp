/*
 * Fills the map's notices about closed chapters, and the hint about the next planet, from the
 * campaign's state. LockedChapterInfo waits for SetChapter, whereas NextLockedChapterUIHandler
 * fills itself when enabled. NextPlanetToPlayHint lives on tweens: Show starts a delayed fade, and
 * the fade's end hides the object.
 */
#include "campaign/map/chapter_hints.h"

#include "campaign/map/current_campaign.h"
#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"

namespace corvane {
namespace {

constexpr Vec3 kHintJolt{0, -1, 0};
constexpr TweenTiming kHintJoltTiming{.seconds = 0.5f, .delay = 0.1f};
// The hint stays fully visible for 2 s and is gone 2.5 s after the latest Show.
constexpr TweenTiming kHintFade{.seconds = 0.5f, .ease = Ease::InOutSine, .delay = 2};

std::string starsAgainstThreshold(int chapterNumber) {
    return formatText("{0}/{1}", GameData::Instance()->getStarsCount(),
                      currentCampaign().GetAmountOfStarsToUnlockChapter(chapterNumber));
}

}  // namespace

std::string chapterTitle(int chapterNumber) { return Localizer::text("CHAPTER") + " " + std::to_string(chapterNumber); }

void LockedChapterInfo::describe(Type<LockedChapterInfo>& type) {
    DESCRIBE_FIELDS(type, LockedNeededStarsText, LockedStarsParent, LockedDescriptionText);
}

void LockedChapterInfo::SetChapter(int chapterNumber) {
    const int reached = playerChapter();
    const int defined = currentCampaign().GetDefinedChaptersAmount();
    // Stars can be the obstacle only for the chapter right after the player's. With chapter 3
    // reached, chapter 4 may show the star count, while chapter 5 asks for the previous chapter.
    const bool lacksStars =
        chapterNumber == reached + 1 && chapterNumber == currentCampaign().GetNextChapterToUnlockWithStars();
    LockedStarsParent->setActive(lacksStars);
    object().setActive(chapterNumber > reached);
    if (chapterNumber <= reached) return;

    std::string_view reason = "FINISH_PREVIOUS_CHAPTER_TO_UNLOCK";
    if (lacksStars) {
        LockedNeededStarsText->setText(starsAgainstThreshold(chapterNumber));
        reason = "COLLECT_MORE_STARS_TO_UNLOCK_CHAPTER";
    } else if (chapterNumber > defined && reached <= defined) {
        // Numbers past the defined chapters belong to the endless mode. With 8 defined and 6
        // reached, chapter 9 gives this reason; once 9 is reached, chapter 11 asks for the
        // previous chapter again.
        reason = "DEFEAT_DERIZI_TO_UNLOCK_ENDLESS_MODE";
    }
    LockedDescriptionText->setText(Localizer::text(reason));
}

void NextLockedChapterUIHandler::describe(Type<NextLockedChapterUIHandler>& type) {
    DESCRIBE_FIELDS(type, ChapterLockedText, StarsAmountText);
}

void NextLockedChapterUIHandler::onEnable() {
    const int next = currentCampaign().GetNextChapterToUnlockWithStars();
    ChapterLockedText->setText(chapterTitle(next));
    StarsAmountText->setText(starsAgainstThreshold(next));
}

void NextPlanetToPlayHint::describe(Type<NextPlanetToPlayHint>& type) { DESCRIBE_FIELDS(type, HintText, CanvasGroup); }

void NextPlanetToPlayHint::Show() {
    // Tested before the object is switched on below, so only a repeated call while the hint shows
    // makes it jolt.
    if (object().isActiveSelf()) tween(this).punchPosition(kHintJolt).timing(kHintJoltTiming);
    HintText->setText(formatText(Localizer::text("YOUR_CURRENT_MISSION_IS_ON_PLANET"),
                                 currentCampaign().GetPlayerCurrentMissionNumber()));
    object().setActive(true);
    setAlpha(1);
    // Stops just the old fade, which would hide the hint too early; the jolt started above goes
    // on.
    tween(this).stop(TweenKind::Value);
    tween(this)
        .value(1, 0, {this, &NextPlanetToPlayHint::setAlpha})
        .timing(kHintFade)
        .then({this, &NextPlanetToPlayHint::hide});
    playSound(SoundIds::SOUND_NOT_ENOUGH_CURRENCY);
}

void NextPlanetToPlayHint::setAlpha(float alpha) { CanvasGroup->setAlpha(alpha); }

// Runs at the end of the fade and also from onDisable, so that no tween of the hint is left
// running if its map closes first.
void NextPlanetToPlayHint::hide() {
    tween(this).stop();
    object().setActive(false);
}

void MapIcon::describe(Type<MapIcon>& type) { DESCRIBE_FIELDS(type, iconBg, iconImg, text); }

}  // namespace corvane
