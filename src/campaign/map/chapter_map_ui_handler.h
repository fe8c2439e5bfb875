#pragma once

#include <vector>

#include "campaign/map/planet_ui_handler.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

class Chapter;
class LockedChapterInfo;
class PlanetLinkUIHandler;

/// The picture of one chapter: its planets along a wavy row, the lines between them, and why it is closed.
class ChapterMapUIHandler : public UiComponent {
public:
    static void describe(Type<ChapterMapUIHandler>& type);

    /// Depends only on the chapter and on the size of the maps. Reseeds `Random`.
    static std::vector<Vec2> GetPlanetsLocalPositions(int chapterNumber);

    /// Makes the buttons and lines. Call it once, before anything else.
    void Initialize();
    /// A number below 1 hides the map.
    void SetChapter(int chapterNumber);
    /// The map's origin in the space of an ancestor.
    Vec3 GetMapElementsRelativeOffset(const SceneObject& targetParent) const;
    /// Counts from 1 within the chapter.
    Ref<PlanetUIHandler> GetPlanetHandler(int planetNumber) const { return planetsUIHandlers.at(planetNumber - 1); }
    void SetSimplifiedApperance();

    PlanetSelectedEvent PlanetSelected;
    Event<> UnavailablePlanetSelected;

private:
    void placePlanets(const std::vector<Vec2>& positions, int firstPlanet);
    void placeLinks(const std::vector<Vec2>& positions, int firstPlanet, bool isDiscovered);

    Ref<PlanetUIHandler> PlanetTemplate;
    Ref<PlanetLinkUIHandler> PlanetLinkTemplate;
    Ref<corvane::LockedChapterInfo> LockedChapterInfo;

    AssetRef<Chapter> currentChapter;
    std::vector<Ref<PlanetUIHandler>> planetsUIHandlers;
    std::vector<Ref<PlanetLinkUIHandler>> planetLinks;
};

}  // namespace corvane
