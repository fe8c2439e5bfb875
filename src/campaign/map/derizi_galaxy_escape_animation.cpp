/*
 * Plays a timed scene on the galaxy map. onStart jumps to chapter 1, clears the menu away and
 * starts animationCoroutine, which runs the sounds and the rise by the clock. After that the
 * scroller sets the pace: each finished scroll raises ChapterChanged, whose handler starts the
 * next one until the last chapter of the race is reached or no scroll is possible.
 * flyIntoLastPlanet then sends him off, once only thanks to hasFlownOff, and the popup routine
 * gives taps back.
 */
#include "campaign/map/derizi_galaxy_escape_animation.h"

#include "campaign/map/chapters_scroll_view.h"
#include "campaign/map/galaxy_map_panel.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kFirstPlanet = 3;
// Must lie in chapter 10, 11 or 12 to be found when the race stops at 11, since
// Get3DPlanetPosition knows only the shown chapter and its neighbours.
constexpr int kHideoutPlanet = 62;
/// The chapter of the hideout, where the race stops.
constexpr int kHideoutChapter = 11;
// Ten scrolls from chapter 1 to 11 take about 5 seconds; with linear easing they join into one
// even run.
constexpr float kScrollSeconds = 0.5f;

constexpr float kHideDistance = 300;
constexpr float kHideStagger = 0.05f;
constexpr TweenTiming kHeaderMove{.seconds = 1, .ease = Ease::OutBack, .delay = 0.6f};
constexpr TweenTiming kMapMove{.seconds = 1, .ease = Ease::OutBack, .delay = 0.5f};
constexpr float kStripeTravel = 100;
constexpr TweenTiming kStripeMove{.seconds = 1, .ease = Ease::OutBounce, .delay = 1.2f};
/// He rises this far left of the planet, in canvas units.
constexpr float kBesidePlanet = 1;
constexpr TweenTiming kFlight{.seconds = 2, .ease = Ease::InCubic};

// The waits add up: impact at 1.5 seconds, the rise at 2, laughter at 3.9 and the race at 6.5. The
// rise takes 2 seconds, so it is over well before the race.
constexpr float kRumbleSeconds = 1.5f;
constexpr float kImpactSeconds = 0.5f;
constexpr float kLaughterDelay = 1.9f;
constexpr float kRaceDelay = 2.6f;
// As long as kFlight, so the popup comes when he has shrunk to nothing.
constexpr float kPopupDelay = 2;

void moveLocallyTo(UiRect& rect, Vec3 position, const TweenTiming& timing) {
    tween(&rect.object()).moveTo(position).local().timing(timing);
}

}  // namespace

void DeriziAnimatedObject::describe(Type<DeriziAnimatedObject>& type) { DESCRIBE_FIELDS(type, Object, Direction); }

void DeriziGalaxyEscapeAnimation::describe(Type<DeriziGalaxyEscapeAnimation>& type) {
    DESCRIBE_FIELDS(type, ObjectsHiddenOnStart, HeaderRectTransform, ChapterContainersRects, TopStripe, BottomStripe,
                    GalaxyMapPanel, GalaxyScrollRect, Derizi, DeriziEscapedPopup, MainGraphicRaycaster);
    DESCRIBE_STATE(type, hasFlownOff);
    DESCRIBE_METHODS(type, EscapePopupOkClicked);
}

ChaptersScrollView& DeriziGalaxyEscapeAnimation::scroller() const { return *GalaxyMapPanel->ChaptersScrollView; }

void DeriziGalaxyEscapeAnimation::onStart() {
    // The scroller alone: the dots and the sky stay as the panel set them when it opened.
    scroller().ForceSetCurrentChapter(1);
    GalaxyScrollRect->setEnabled(false);
    moveMenuAside();
    slideStripesIn();
    // Follows the jump, whose ChapterChanged can make the panel show the ship and links again.
    GalaxyMapPanel->SetSimplifiedApperance();
    scroller().SetScrollEaseParameters(kScrollSeconds, Ease::Linear);
    // After the jump above, so that only the chapters of the race reach it.
    scroller().ChapterChanged.add(this, &DeriziGalaxyEscapeAnimation::chaptersScrollViewOnChapterChanged);
    start(animationCoroutine());
    // Needs the jump to chapter 1 as well: the planet has a position only while its chapter is on
    // one of the three maps.
    placeDeriziByPlanet();
    MainGraphicRaycaster->takesTaps = false;
}

void DeriziGalaxyEscapeAnimation::moveMenuAside() {
    const Vec3 header = HeaderRectTransform->object().localPosition();
    moveLocallyTo(*HeaderRectTransform, {0, header.y, 0}, kHeaderMove);
    for (const Ref<UiRect>& map : ChapterContainersRects) {
        moveLocallyTo(*map, {0, map->object().localPosition().y, 0}, kMapMove);
    }
    float delay = 0;
    for (const DeriziAnimatedObject& leaving : ObjectsHiddenOnStart) {
        // A Direction of {0, 1} moves the part by 300 along its parent's y axis; the third in the
        // list leaves 0.1 seconds after the first.
        const Vec3 away = leaving.Object->localPosition() + Vec3::fromXY(leaving.Direction * kHideDistance);
        tween(leaving.Object).moveTo(away).local().seconds(1).ease(Ease::InBack).delay(delay);
        delay += kHideStagger;
    }
}

void DeriziGalaxyEscapeAnimation::slideStripesIn() {
    for (const auto& [stripe, side] : {std::pair{TopStripe, 1.f}, {BottomStripe, -1.f}}) {
        stripe->setAnchoredPosition({0, side * kStripeTravel});
        // Read after the stripe was put outside, so that taking the travel off again lands it at
        // anchored zero: the top one from 100, the bottom one from -100.
        const Vec3 in = stripe->object().localPosition() - Vec3{0, side * kStripeTravel, 0};
        moveLocallyTo(*stripe, in, kStripeMove);
    }
}

void DeriziGalaxyEscapeAnimation::placeDeriziByPlanet() {
    // The pose set in the scene is where the rise ends, so it is saved before he is shrunk and
    // moved to the planet.
    initialDeriziPosition = Derizi->position();
    initialDeriziScale = Derizi->localScale();
    Derizi->setLocalScale(Vec3{});
    const Vec3 planet = scroller().Get3DPlanetPosition(kFirstPlanet);
    const float beside = kBesidePlanet * Canvas::rootOf(*Derizi)->scaleFactor();
    Derizi->setPosition({planet.x - beside, planet.y, Derizi->position().z});
    Derizi->setActive(false);
}

Routine DeriziGalaxyEscapeAnimation::animationCoroutine() {
    playSound(SoundIds::SOUND_ULTRA_BOSS_INTRO_RUMBLE);
    co_await seconds(kRumbleSeconds);
    playSound(SoundIds::SOUND_ULTRA_BOSS_INTRO_IMPACT);
    co_await seconds(kImpactSeconds);
    Derizi->setActive(true);
    tween(Derizi).moveTo(initialDeriziPosition).timing(kFlight);
    tween(Derizi).scaleTo(initialDeriziScale).timing(kFlight);
    co_await seconds(kLaughterDelay);
    playSound(SoundIds::SOUND_ULTRA_BOSS_INTRO_LAUGHTER);
    co_await seconds(kRaceDelay);
    scrollOn();
    // If no scroll could start, scrollOn has already sent him off, and the flight loop is not
    // begun.
    if (!hasFlownOff) AudioManager::Instance()->playSoundLoop(SoundIds::SOUND_TUTORIAL_DERIZI_FLIGHT);
}

void DeriziGalaxyEscapeAnimation::chaptersScrollViewOnChapterChanged(int chapterNumber) {
    // The map that came round was filled in the usual look.
    GalaxyMapPanel->SetSimplifiedApperance();
    if (chapterNumber < kHideoutChapter) {
        scrollOn();
    } else {
        flyIntoLastPlanet();
    }
    // The scroller enables its ScrollRect at the end of a scroll, just before this event, so the
    // switching off is repeated for each chapter. The race goes on regardless, because
    // ForceStartScroll does not ask whether a scroll is running.
    GalaxyScrollRect->setEnabled(false);
}

void DeriziGalaxyEscapeAnimation::scrollOn() {
    // With fewer chapters than the race needs the scroller stops short, and the scene must still come to its end.
    if (!scroller().ForceStartScroll(1)) flyIntoLastPlanet();
}

void DeriziGalaxyEscapeAnimation::flyIntoLastPlanet() {
    if (std::exchange(hasFlownOff, true)) return;
    const Vec3 hideout = scroller().Get3DPlanetPosition(kHideoutPlanet);
    tween(Derizi).moveTo({hideout.x, hideout.y, Derizi->position().z}).timing(kFlight);
    tween(Derizi).scaleTo(0).timing(kFlight);
    start(escapePopupCoroutine());
}

Routine DeriziGalaxyEscapeAnimation::escapePopupCoroutine() {
    playSound(SoundIds::SOUND_TUTORIAL_DERIZI_PRE_POPUP);
    co_await seconds(kPopupDelay);
    AudioManager::Instance()->stopSoundLoop(SoundIds::SOUND_TUTORIAL_DERIZI_FLIGHT);
    playSound(SoundIds::SOUND_TUTORIAL_DERIZI_POPUP);
    DeriziEscapedPopup->setActive(true);
    MainGraphicRaycaster->takesTaps = true;
}

void DeriziGalaxyEscapeAnimation::EscapePopupOkClicked() {
    GameData& hub = *GameData::Instance();
    hub.tutorialDeriziEscapedCompleted() = true;
    hub.savePlayerData();
    TransitionManager::request("MainMenu");
}

}  // namespace corvane
