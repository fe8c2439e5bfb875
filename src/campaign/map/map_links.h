#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace corvane {

class Image;

/// The line between two planets of a chapter.
class PlanetLinkUIHandler : public UiComponent {
public:
    static void describe(Type<PlanetLinkUIHandler>& type);

    /// Dims the line unless the player can reach that planet.
    void SetEndMission(int missionNumber);
    /// Lays the line between two planets' centres, clear of both.
    void join(Vec2 from, Vec2 to);

private:
    Ref<Image> LineImage;
};

/// The four lines that join the shown chapter and its neighbours to theirs. They lie in the scroll content's space.
class ChaptersLinksUIHandler : public Component {
public:
    static void describe(Type<ChaptersLinksUIHandler>& type);

    void SetMapElementsOffset(Vec2 offset) { mapElementsOffset = offset; }
    void SetMapSize(Vec2 size) { mapWidth = {size.x, 0}; }
    void SetLinksPositions(int chapterNumber);
    /// The first and the last planet, as if the chapter were the shown one. None below chapter 1.
    std::optional<std::array<Vec2, 2>> GetChapterEdgePlanetsPositions(int chapterNumber) const;
    void SetSimplifiedApperance();

private:
    void onCreate() override;

    Ref<UiRect> ChaptersLinkTemplate;
    std::vector<Ref<UiRect>> ChaptersLinks;
    Vec2 mapElementsOffset;
    Vec2 mapWidth;
};

}  // namespace corvane
