/*
 * Builds eight planet buttons and seven links once, in Initialize, and reuses them for whatever
 * chapter SetChapter is given. SetChapter works out the planets' positions first, since both the
 * buttons and the links are placed by them, and then updates the locked notice. Taps on the
 * planets are passed on as the map's own events.
 */
#include "campaign/map/chapter_map_ui_handler.h"

#include "campaign/map/chapter_hints.h"
#include "campaign/map/copies.h"
#include "campaign/map/current_campaign.h"
#include "campaign/map/map_links.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr int kMostPlanets = 8;
/// A chapter of this many planets spans this share of the map, and a full one all of it.
constexpr int kFewPlanets = 3;
constexpr float kFewPlanetsSpan = 0.7f;
constexpr int kHeightSeedStep = 1234;
constexpr int kDeepestNesting = 10;

/// All maps are copies of one template, so any of them gives the rectangle.
struct SharedLayout {
    Ref<UiRect> planetsBounds;
};

}  // namespace

void ChapterMapUIHandler::describe(Type<ChapterMapUIHandler>& type) {
    DESCRIBE_FIELDS(type, PlanetTemplate, PlanetLinkTemplate, LockedChapterInfo);
}

void ChapterMapUIHandler::Initialize() {
    planetsUIHandlers = numberedCopies(PlanetTemplate, &object(), kMostPlanets, "Planet ");
    for (const Ref<PlanetUIHandler>& planet : planetsUIHandlers) {
        // Subscribed once for each button, as the buttons stay the same from chapter to chapter.
        // The lambda passes on whatever arguments the planet's event carries.
        planet->PlanetSelected.add(this, [this](auto... selection) { PlanetSelected(selection...); });
        planet->UnavailablePlanetSelected.add(this, [this] { UnavailablePlanetSelected(); });
    }
    planetLinks = numberedCopies(PlanetLinkTemplate, &object(), kMostPlanets - 1, "PlanetLink ");
    for (const Ref<PlanetLinkUIHandler>& link : planetLinks) {
        link->object().setActive(false);
        // Links go ahead of the planets among the siblings although they are made later, and the
        // locked notice goes last, so that lines lie beneath planets and the notice on top.
        link->object().makeFirstSibling();
    }
    LockedChapterInfo->object().makeLastSibling();
    // GetPlanetsLocalPositions is static and takes its bounds from here, so one map must have been
    // initialized before it is called.
    runState<SharedLayout>().planetsBounds = &uiRect();
}

std::vector<Vec2> ChapterMapUIHandler::GetPlanetsLocalPositions(int chapterNumber) {
    const int count = currentCampaign().GetChapterMissionsCount(chapterNumber);
    const Vec2 bounds = runState<SharedLayout>().planetsBounds->size();
    // Five planets give 2 / 5 = 0.4, and so a row of 0.7 + 0.4 * 0.3 = 0.82 of the width. Fewer
    // than three give a negative value and a row shorter than 0.7.
    const float fullness = static_cast<float>(count - kFewPlanets) / (kMostPlanets - kFewPlanets);
    const float span = bounds.x * (kFewPlanetsSpan + fullness * (1 - kFewPlanetsSpan));
    // The max avoids a division by zero for a single planet.
    const float step = span / static_cast<float>(std::max(count - 1, 1));

    std::vector<Vec2> positions;
    float heightSum = 0;
    for (int i = 0; i < count; ++i) {
        // Seeded anew for each planet, so a height doesn't hang on earlier draws: index 2 in
        // chapter 3 uses 3 + 1234 * 2 = 2471.
        Random::seed(chapterNumber + kHeightSeedStep * i);
        positions.push_back({step * static_cast<float>(i) - span / 2, Random::range(-bounds.y / 2, bounds.y / 2)});
        heightSum += positions.back().y;
    }
    // Brings the row's mean height to 0: heights 10, 40 and -20 become 0, 30 and -30.
    for (Vec2& position : positions) position.y -= heightSum / static_cast<float>(count);
    return positions;
}

void ChapterMapUIHandler::SetChapter(int chapterNumber) {
    if (chapterNumber < 1) return object().setActive(false);
    currentChapter = currentCampaign().GetChapter(chapterNumber);
    const int firstPlanet = currentCampaign().GetChapterFirstPlanetNumber(chapterNumber);
    const std::vector<Vec2> positions = GetPlanetsLocalPositions(chapterNumber);
    placePlanets(positions, firstPlanet);
    placeLinks(positions, firstPlanet, currentCampaign().IsChapterDiscovered(chapterNumber));
    LockedChapterInfo->SetChapter(chapterNumber);
    object().setActive(true);
}

void ChapterMapUIHandler::placePlanets(const std::vector<Vec2>& positions, int firstPlanet) {
    for (int i = 0; i < kMostPlanets; ++i) {
        PlanetUIHandler& planet = *planetsUIHandlers[i];
        planet.object().setActive(i < std::ssize(positions));
        if (!planet.object().isActiveSelf()) continue;
        planet.object().setLocalPosition(Vec3::fromXY(positions[i]));
        // Planets are numbered through the whole campaign: if the chapter starts at 9, index 2 is
        // planet 11.
        planet.SetMission(currentChapter->Missions.at(i), firstPlanet + i,
                          currentCampaign().GetBossFightConfig(firstPlanet + i));
    }
}

void ChapterMapUIHandler::placeLinks(const std::vector<Vec2>& positions, int firstPlanet, bool isDiscovered) {
    for (int i = 0; i < kMostPlanets - 1; ++i) {
        PlanetLinkUIHandler& link = *planetLinks[i];
        // A row of n planets has n - 1 links, so the last planet starts none.
        link.object().setActive(isDiscovered && i + 1 < std::ssize(positions));
        if (!link.object().isActiveSelf()) continue;
        link.join(positions[i], positions[i + 1]);
        link.SetEndMission(firstPlanet + i + 1);
    }
}

// Sums local positions up the parent chain: a map at (100, 0) in a holder at (-30, 5) gives (70,
// 5). Rotation and scale of the ancestors don't enter into it.
Vec3 ChapterMapUIHandler::GetMapElementsRelativeOffset(const SceneObject& targetParent) const {
    Vec3 offset;
    const SceneObject* space = &object();
    // If the target isn't met within ten levels, or the chain ends first, the sum so far is
    // returned.
    for (int depth = 0; space && space != &targetParent && depth < kDeepestNesting; ++depth) {
        offset += space->localPosition();
        space = space->parent().get();
    }
    return offset;
}

// Call it after SetChapter, which decides anew whether the links and the notice show.
void ChapterMapUIHandler::SetSimplifiedApperance() {
    for (const Ref<PlanetLinkUIHandler>& link : planetLinks) link->object().setActive(false);
    for (const Ref<PlanetUIHandler>& planet : planetsUIHandlers) planet->SetSimplifiedApperance();
    LockedChapterInfo->object().setActive(false);
}

}  // namespace corvane
