#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Canvas;
class ChaptersScrollView;
class GalaxyMapPanel;
class ScrollView;
class UiRect;

/// A part of the menu that leaves the screen while the final boss escapes, and where to: a direction in steps of 300.
struct DeriziAnimatedObject {
    static void describe(Type<DeriziAnimatedObject>& type);

    Ref<SceneObject> Object;
    Vec2 Direction;
};

/// The final boss's flight across the galaxy map, once the player has driven him off his first planet: the map turns
/// plain, he rises beside that planet, the map races ahead a chapter at a time with him, and he vanishes into a far
/// planet. Taps wait for the popup that says so; its OK records the scene as seen.
class DeriziGalaxyEscapeAnimation : public Component {
public:
    static void describe(Type<DeriziGalaxyEscapeAnimation>& type);

    void EscapePopupOkClicked();

private:
    void onStart() override;

    void moveMenuAside();
    void slideStripesIn();
    void placeDeriziByPlanet();
    Routine animationCoroutine();
    void chaptersScrollViewOnChapterChanged(int chapterNumber);
    /// Scrolls on, or ends the scene where the scroller will go no further.
    void scrollOn();
    void flyIntoLastPlanet();
    Routine escapePopupCoroutine();
    ChaptersScrollView& scroller() const;

    std::vector<DeriziAnimatedObject> ObjectsHiddenOnStart;
    Ref<UiRect> HeaderRectTransform;
    std::vector<Ref<UiRect>> ChapterContainersRects;
    Ref<UiRect> TopStripe, BottomStripe;
    Ref<corvane::GalaxyMapPanel> GalaxyMapPanel;
    Ref<ScrollView> GalaxyScrollRect;
    Ref<SceneObject> Derizi;
    Ref<SceneObject> DeriziEscapedPopup;
    /// While it takes no taps, nothing in the menu does.
    Ref<Canvas> MainGraphicRaycaster;

    Vec3 initialDeriziPosition;
    Vec3 initialDeriziScale;
    bool hasFlownOff = false;
};

}  // namespace corvane
