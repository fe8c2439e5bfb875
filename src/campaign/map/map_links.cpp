/*
 * Draws the lines between planets and between chapters. Both kinds go through setLinkPosition,
 * which turns two points into a width, a centre and an angle. The chapter lines are a fixed set of
 * four that SetLinksPositions lays out around the shown chapter, using the map offset and width,
 * which must be set before.
 */
#include "campaign/map/map_links.h"

#include "campaign/map/chapter_map_ui_handler.h"
#include "campaign/map/copies.h"
#include "campaign/map/current_campaign.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

constexpr int kChapterLinks = 4;
/// By how much a line is shorter than the way between its planets.
constexpr float kPlanetLinkGap = 120;
constexpr float kChapterLinkGap = 50;
constexpr float kChapterLinkDepth = 500;
constexpr float kUnreachedAlpha = 0.2f;

// From (0, 0) to (300, 400) with gap 120, the way is 500 long, so the line is 380 wide, placed at
// (150, 200) and turned by about 53 degrees.
void setLinkPosition(UiRect& line, Vec2 from, Vec2 to, float gap, float depth) {
    const Vec2 way = to - from;
    line.setWidth(way.length() - gap);
    line.object().setLocalPosition(Vec3::fromXY((from + to) / 2).withZ(depth));
    line.object().setLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
}

}  // namespace

void PlanetLinkUIHandler::describe(Type<PlanetLinkUIHandler>& type) { DESCRIBE_FIELDS(type, LineImage); }

void PlanetLinkUIHandler::SetEndMission(int missionNumber) {
    // A line to mission 8 is at full strength once mission 7 is available.
    LineImage->setAlpha(GameData::Instance()->isLevelAvailable(missionNumber - 1) ? 1 : kUnreachedAlpha);
}

void PlanetLinkUIHandler::join(Vec2 from, Vec2 to) {
    setLinkPosition(uiRect(), from, to, kPlanetLinkGap, object().localPosition().z);
}

void ChaptersLinksUIHandler::describe(Type<ChaptersLinksUIHandler>& type) {
    DESCRIBE_FIELDS(type, ChaptersLinkTemplate);
}

void ChaptersLinksUIHandler::onCreate() {
    ChaptersLinks =
        numberedCopies(ChaptersLinkTemplate, ChaptersLinkTemplate->object().parent(), kChapterLinks, "ChapterLink");
}

std::optional<std::array<Vec2, 2>> ChaptersLinksUIHandler::GetChapterEdgePlanetsPositions(int chapterNumber) const {
    if (chapterNumber < 1) return std::nullopt;
    const std::vector<Vec2> planets = ChapterMapUIHandler::GetPlanetsLocalPositions(chapterNumber);
    return std::array{planets.front() + mapElementsOffset, planets.back() + mapElementsOffset};
}

void ChaptersLinksUIHandler::SetLinksPositions(int chapterNumber) {
    // How many maps to the right of the shown one the link begins.
    int shift = -kChapterLinks / 2;
    for (const Ref<UiRect>& link : ChaptersLinks) {
        const int leaves = chapterNumber + shift;
        // The first test also guarantees that both lookups below hold a value, as they are empty
        // for chapters under 1.
        const bool isShown = leaves >= 1 && currentCampaign().IsChapterDiscovered(leaves + 1);
        link->object().setActive(isShown);
        if (isShown) {
            const Vec2 origin = mapWidth * static_cast<float>(shift);
            const Vec2 from = origin + GetChapterEdgePlanetsPositions(leaves)->back();
            const Vec2 to = origin + mapWidth + GetChapterEdgePlanetsPositions(leaves + 1)->front();
            setLinkPosition(*link, from, to, kChapterLinkGap, kChapterLinkDepth);
        }
        ++shift;
    }
}

void ChaptersLinksUIHandler::SetSimplifiedApperance() {
    for (const Ref<UiRect>& link : ChaptersLinks) link->object().setActive(false);
}

}  // namespace corvane
