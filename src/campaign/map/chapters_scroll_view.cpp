/*
 * Shows a long row of chapters with three map objects in three holders, keeping the shown chapter
 * in the centre one. A drag or a call picks a direction, and a tween slides the content by one map
 * width. At its end the content goes back to zero while the maps change holders, so the picture
 * stays the same. The enabled flag of ScrollRect doubles as the sign that a scroll is running.
 * Chapter 0 means that none has been set yet.
 */
#include "campaign/map/chapters_scroll_view.h"

#include "campaign/map/chapter_map_ui_handler.h"
#include "campaign/map/current_campaign.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

namespace corvane {
namespace {

/// A drag turns the page when it covers more than this share of the screen, or ends with a step of more pixels.
constexpr float kPagingShare = 0.5f;
constexpr float kFlickStep = 3;
constexpr std::array kSides{-1, 0, 1};

}  // namespace

void ChaptersScrollView::describe(Type<ChaptersScrollView>& type) {
    DESCRIBE_FIELDS(type, ScrollRect, ScrollContent, ChapterContainerLeft, ChapterContainerCenter,
                    ChapterContainerRight, ChapterMapContainers, ChapterUIControlTemplate);
    DESCRIBE_STATE(type, currentChapter);
    DESCRIBE_METHODS(type, StartScroll);
}

void ChaptersScrollView::onCreate() {
    // The template itself is the centre map, so two copies make three. This list keeps the order
    // of creation, which no longer matches the places after a scroll; mapAt looks in the holders
    // instead.
    chaptersUIControls = {instantiate(ChapterUIControlTemplate, ChapterMapContainers.at(0)), ChapterUIControlTemplate,
                          instantiate(ChapterUIControlTemplate, ChapterMapContainers.at(2))};
    for (const Ref<ChapterMapUIHandler>& map : chaptersUIControls) {
        map->object().setName("ChapterMap");
        map->Initialize();
        map->PlanetSelected.add(this, [this](auto... selection) { PlanetSelected(selection...); });
        map->UnavailablePlanetSelected.add(this, [this] { UnavailablePlanetSelected(); });
    }
    fitContainers();
}

void ChaptersScrollView::fitContainers() {
    mapSize = uiRect().size();
    const Vec2 size{mapSize.x, ChapterContainerCenter->sizeDelta().y};
    float x = -mapSize.x;
    for (const Ref<UiRect>& container : {ChapterContainerLeft, ChapterContainerCenter, ChapterContainerRight}) {
        container->setSizeDelta(size);
        container->setAnchoredPosition({x, 0});
        x += mapSize.x;
    }
    mapElementsOffset = mapAt(0)->GetMapElementsRelativeOffset(ScrollContent->object()).xy();
}

void ChaptersScrollView::onUpdate() {
    // A new size during a scroll has to wait: mapSize stays as it was, the tween runs to its
    // target, and an update after that still sees the difference.
    if (uiRect().size() == mapSize || isScrolling() || currentChapter == 0) return;
    fitContainers();
    fillMaps();
    Resized();
}

bool ChaptersScrollView::isScrolling() const { return !ScrollRect->isEnabled(); }

Ref<ChapterMapUIHandler> ChaptersScrollView::mapAt(int side) const {
    return ChapterMapContainers.at(side + 1)->child(0).find<ChapterMapUIHandler>();
}

void ChaptersScrollView::fillMaps() {
    for (const int side : kSides) mapAt(side)->SetChapter(currentChapter + side);
}

void ChaptersScrollView::ForceSetCurrentChapter(int chapter) {
    if (chapter == currentChapter) return;
    currentChapter = chapter;
    fillMaps();
    ChapterChanged(chapter);
}

void ChaptersScrollView::StartScroll(int direction) {
    if (!isScrolling()) ForceStartScroll(direction);
}

bool ChaptersScrollView::ForceStartScroll(int direction) {
    // Direction 0 is never an edge, so a spring back always starts.
    if (isEdgeChapter(direction)) return false;
    scrollDirection = direction;
    startScrollAnimation();
    return true;
}

void ChaptersScrollView::SetScrollEaseParameters(float seconds, Ease ease) {
    scrollTime = seconds;
    scrollEase = ease;
}

bool ChaptersScrollView::isEndlessChapterEdge(int direction) const {
    // With 10 defined chapters, 10 may scroll on to 11; at 11 the way forward is closed until
    // chapter 11 is discovered.
    return direction == 1 && currentChapter > currentCampaign().GetDefinedChaptersAmount() &&
           !currentCampaign().IsChapterDiscovered(currentChapter);
}

void ChaptersScrollView::onDrag(const PointerEvent& event) {
    lastDragStep = event.delta.x;
    lastDragFrame = Time::frame();
}

void ChaptersScrollView::onDragEnd(const PointerEvent& event) {
    if (isScrolling()) return;
    // A lift often comes in a frame of its own, just after the last move of a flick.
    const bool liftedAlone = event.delta.x == 0 && Time::frame() - lastDragFrame <= 1;
    const float step = liftedAlone ? lastDragStep : event.delta.x;
    const float dragged = event.position.x - dragBeginX;
    const float far = static_cast<float>(Screen::width()) * kPagingShare;
    // Moving right pulls the previous chapter in. On a screen 1000 wide a drag of 501 is enough,
    // or one of 40 whose last step was 4. A drag towards an edge falls through to the spring back.
    if ((dragged > far || step > kFlickStep) && !isEdgeChapter(-1)) {
        ForceStartScroll(-1);
    } else if ((dragged < -far || step < -kFlickStep) && !isEdgeChapter(1)) {
        ForceStartScroll(1);
    } else {
        ForceStartScroll(0);
    }
}

void ChaptersScrollView::startScrollAnimation() {
    ChapterGoingToChange(currentChapter + scrollDirection);
    ScrollRect->setEnabled(false);
    // The right container lies one width to the right, so going forward takes the content to minus
    // one width. With width 1000 and a drag let go at -300, the tween covers the remaining 700.
    const float target = -mapSize.x * static_cast<float>(scrollDirection);
    tween(this)
        .value(ScrollContent->anchoredPosition().x, target, {this, &ChaptersScrollView::updateScrollAnimPosition})
        .seconds(scrollTime)
        .ease(scrollEase)
        .then({this, &ChaptersScrollView::scrollAnimEnd});
}

void ChaptersScrollView::updateScrollAnimPosition(float x) { ScrollContent->setAnchoredPosition({x, 0}); }

void ChaptersScrollView::scrollAnimEnd() {
    currentChapter += scrollDirection;
    // Done before ChapterChanged, because a listener may start the next scroll from there, and
    // enabling afterwards would mark that scroll as finished.
    ScrollRect->setEnabled(true);
    updateScrollAnimPosition(0);
    if (scrollDirection == 0) return;
    reparentAndUpdateChaptersView();
    ChapterChanged(currentChapter);
}

void ChaptersScrollView::reparentAndUpdateChaptersView() {
    // Taken before any map moves: mapAt reads a holder's first child, and during the loop a holder
    // can have two maps or none.
    const std::array maps{mapAt(-1), mapAt(0), mapAt(1)};
    const int count = static_cast<int>(maps.size());
    for (int holder = 0; holder < count; ++holder) {
        // Going from chapter 5 to 6, the maps 4, 5, 6 become 5, 6 and the old 4, which is then
        // filled as 7. Adding count keeps the index from going negative for direction -1.
        const Ref<ChapterMapUIHandler>& map = maps[(holder + scrollDirection + count) % count];
        map->object().setParent(ChapterMapContainers[holder], Keep::LocalPose);
    }
    mapAt(scrollDirection)->SetChapter(currentChapter + scrollDirection);
}

Vec3 ChaptersScrollView::Get3DPlanetPosition(int planetNumber) const {
    const int chapter = currentCampaign().GetMissionChapterNumber(planetNumber);
    if (chapter < 1 || std::abs(chapter - currentChapter) > 1) return {};
    // Places count from 1: if a chapter begins at planet 13, planet 15 has place 3.
    const int place = planetNumber - currentCampaign().GetChapterFirstPlanetNumber(chapter) + 1;
    return mapAt(chapter - currentChapter)->GetPlanetHandler(place)->PlanetMeshContainer->position();
}

void ChaptersScrollView::SetSimplifiedApperance() {
    for (const Ref<ChapterMapUIHandler>& map : chaptersUIControls) map->SetSimplifiedApperance();
}

}  // namespace corvane
