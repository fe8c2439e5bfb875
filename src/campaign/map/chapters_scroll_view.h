#pragma once

#include <vector>

#include "campaign/map/planet_ui_handler.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

class ChapterMapUIHandler;
class ScrollView;

/// Pages through any number of chapters with three maps: the one that a scroll leaves out of reach is moved to the far
/// side and filled anew. A direction is -1 for back and +1 for forward.
class ChaptersScrollView : public UiComponent, public DragHandler {
public:
    static void describe(Type<ChaptersScrollView>& type);

    /// Jumps there, and raises only `ChapterChanged`.
    void ForceSetCurrentChapter(int chapter);
    /// Ignored at an edge and during another scroll.
    void StartScroll(int direction);
    /// Ignored only at an edge; false then.
    bool ForceStartScroll(int direction);
    void SetScrollEaseParameters(float seconds, Ease ease);

    bool isEdgeChapter(int direction) const { return isFirstChapterEdge(direction) || isEndlessChapterEdge(direction); }
    bool isFirstChapterEdge(int direction) const { return direction == -1 && currentChapter == 1; }
    /// The player may look at one generated chapter beyond their own.
    bool isEndlessChapterEdge(int direction) const;

    /// In the world. Zero unless the planet is on one of the three maps.
    Vec3 Get3DPlanetPosition(int planetNumber) const;
    /// Where the shown map's origin lies in the scroll content.
    Vec2 GetMapElementsOffset() const { return mapElementsOffset; }
    Vec2 GetMapSize() const { return mapSize; }
    int shownChapter() const { return currentChapter; }
    void SetSimplifiedApperance();

    void onDragBegin(const PointerEvent& event) override { dragBeginX = event.position.x; }
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

    /// When a scroll starts, also one that springs back to the same chapter.
    Event<int> ChapterGoingToChange;
    Event<int> ChapterChanged;
    /// The window has changed its size, and the planets have moved.
    Event<> Resized;
    PlanetSelectedEvent PlanetSelected;
    Event<> UnavailablePlanetSelected;

private:
    void onCreate() override;
    void onUpdate() override;

    bool isScrolling() const;
    /// `side` is -1 for the left map, 0 for the shown one and +1 for the right one.
    Ref<ChapterMapUIHandler> mapAt(int side) const;
    void fitContainers();
    void fillMaps();
    void startScrollAnimation();
    void updateScrollAnimPosition(float x);
    void scrollAnimEnd();
    void reparentAndUpdateChaptersView();

    Ref<ScrollView> ScrollRect;
    Ref<UiRect> ScrollContent;
    Ref<UiRect> ChapterContainerLeft, ChapterContainerCenter, ChapterContainerRight;
    /// Left, centre and right. Each holds a map as its first child.
    std::vector<Ref<SceneObject>> ChapterMapContainers;
    /// Starts in the centre holder.
    Ref<ChapterMapUIHandler> ChapterUIControlTemplate;

    std::vector<Ref<ChapterMapUIHandler>> chaptersUIControls;
    float dragBeginX = 0;
    float lastDragStep = 0;
    int lastDragFrame = 0;
    int currentChapter = 0;
    int scrollDirection = 0;
    Vec2 mapElementsOffset;
    Vec2 mapSize;
    float scrollTime = 0.25f;
    Ease scrollEase = Ease::OutCubic;
};

}  // namespace corvane
