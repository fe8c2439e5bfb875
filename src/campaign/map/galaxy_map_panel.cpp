/*
 * Ties the scroller's events to the other parts of the map screen. The dots and backdrop follow
 * when a scroll starts, the title, ship and links when the chapter has changed, and a new window
 * size places the ship and links again. onCreate subscribes before onStart picks the opening
 * chapter, so the first title, ship and links are set by the same event as later ones.
 */
#include "campaign/map/galaxy_map_panel.h"

#include "campaign/map/chapter_hints.h"
#include "campaign/map/chapters_navigation_dots.h"
#include "campaign/map/chapters_scroll_view.h"
#include "campaign/map/current_campaign.h"
#include "campaign/map/galaxy_background.h"
#include "campaign/map/galaxy_spaceship_ui_handler.h"
#include "campaign/map/map_links.h"
#include "campaign/popups/planet_details_popup.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"

namespace corvane {
namespace {

constexpr float kHeaderPunch = 0.2f;
constexpr float kHeaderPunchSeconds = 0.25f;

/// After a replay the player wants to be where they were; otherwise where the campaign goes on.
int openingChapter() {
    const GameData& hub = *GameData::Instance();
    // Here -1 means that no mission has been played in this session. After a first win in mission
    // 12 the campaign's current planet decides, not 12.
    if (hub.LastMissionNumberPlayedThisSession == -1 || hub.CompletedCurrentLevelFirstTime) return playerChapter();
    return currentCampaign().GetMissionChapterNumber(hub.LastMissionNumberPlayedThisSession);
}

}  // namespace

void GalaxyMapPanel::describe(Type<GalaxyMapPanel>& type) {
    DESCRIBE_FIELDS(type, ChapterHeaderText, ChaptersScrollView, NavigationDots, PlanetDetailsPopup,
                    NextPlanetToPlayHint, GalaxySpaceship, ChaptersLinks, GalaxyBackground);
}

void GalaxyMapPanel::onCreate() {
    ChaptersScrollView->ChapterGoingToChange.add(this, &GalaxyMapPanel::onChapterGoingToChange);
    ChaptersScrollView->ChapterChanged.add(this, &GalaxyMapPanel::onChapterChanged);
    ChaptersScrollView->Resized.add(this, &GalaxyMapPanel::placeShipAndLinks);
    ChaptersScrollView->PlanetSelected.add(this, &GalaxyMapPanel::onPlanetSelected);
    ChaptersScrollView->UnavailablePlanetSelected.add(NextPlanetToPlayHint, &NextPlanetToPlayHint::Show);
}

void GalaxyMapPanel::onEnable() {
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendEvent("menu_enterGalaxyMap");
}

void GalaxyMapPanel::onStart() { forceSetChapter(openingChapter()); }

void GalaxyMapPanel::forceSetChapter(int chapterNumber) {
    ChaptersScrollView->ForceSetCurrentChapter(chapterNumber);
    // ForceSetCurrentChapter raises ChapterChanged alone, so the dots and backdrop are set by
    // hand.
    onChapterGoingToChange(chapterNumber);
}

void GalaxyMapPanel::SetSimplifiedApperance() {
    ChaptersScrollView->SetSimplifiedApperance();
    ChaptersLinks->SetSimplifiedApperance();
    // Lasts only until placeShipAndLinks runs again, which can bring back the ship and the links;
    // a caller that scrolls on has to repeat the whole call.
    GalaxySpaceship->object().setActive(false);
}

void GalaxyMapPanel::onChapterGoingToChange(int chapterNumber) {
    NavigationDots->SetChapter(chapterNumber);
    GalaxyBackground->SetChapter(chapterNumber);
}

void GalaxyMapPanel::onChapterChanged(int chapterNumber) {
    ChapterHeaderText->setText(chapterTitle(chapterNumber));
    // After quick scrolls a punch may still be running; it is stopped and the scale reset, or the
    // next punch would start from a title of the wrong size.
    tween(ChapterHeaderText).stop();
    ChapterHeaderText->object().setLocalScale(Vec3::one());
    tween(ChapterHeaderText).punchScale(Vec3::one() * kHeaderPunch).seconds(kHeaderPunchSeconds);
    placeShipAndLinks();
}

void GalaxyMapPanel::placeShipAndLinks() {
    // A planet that is not on the three maps gives zero, which hides the ship.
    GalaxySpaceship->ForceSetPosition(
        ChaptersScrollView->Get3DPlanetPosition(currentCampaign().GetPlayerCurrentMissionNumber()));
    ChaptersLinks->SetMapElementsOffset(ChaptersScrollView->GetMapElementsOffset());
    ChaptersLinks->SetMapSize(ChaptersScrollView->GetMapSize());
    // Comes last, because the positions are worked out from the offset and size just passed.
    ChaptersLinks->SetLinksPositions(ChaptersScrollView->shownChapter());
}

void GalaxyMapPanel::onPlanetSelected(AssetRef<Mission> mission, int missionNumber,
                                      AssetRef<BossFightConfig> bossFightConfig) {
    PlanetDetailsPopup->object().setActive(true);
    PlanetDetailsPopup->SetMission(std::move(mission), missionNumber, std::move(bossFightConfig));
}

}  // namespace corvane
