#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class BossFightConfig;
class ChaptersLinksUIHandler;
class ChaptersNavigationDots;
class ChaptersScrollView;
class GalaxyBackground;
class GalaxySpaceshipUIHandler;
class Mission;
class NextPlanetToPlayHint;
class PlanetDetailsPopup;
class Text;

/// The menu's galaxy map: keeps the title, dots, backdrop, links and ship in step with the scroller, and answers taps
/// on planets.
class GalaxyMapPanel : public Component {
public:
    static void describe(Type<GalaxyMapPanel>& type);

    void forceSetChapter(int chapterNumber);
    /// Leaves only the planets, for the final boss's escape.
    void SetSimplifiedApperance();

    Ref<corvane::ChaptersScrollView> ChaptersScrollView;
    Ref<corvane::PlanetDetailsPopup> PlanetDetailsPopup;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    void onChapterGoingToChange(int chapterNumber);
    void onChapterChanged(int chapterNumber);
    void onPlanetSelected(AssetRef<Mission> mission, int missionNumber, AssetRef<BossFightConfig> bossFightConfig);
    void placeShipAndLinks();

    Ref<Text> ChapterHeaderText;
    Ref<ChaptersNavigationDots> NavigationDots;
    Ref<corvane::NextPlanetToPlayHint> NextPlanetToPlayHint;
    Ref<GalaxySpaceshipUIHandler> GalaxySpaceship;
    Ref<ChaptersLinksUIHandler> ChaptersLinks;
    Ref<corvane::GalaxyBackground> GalaxyBackground;
};

}  // namespace corvane
