#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class NavigationDot;

/// The row of page dots under the galaxy map, one for each designed chapter, with a marker for the generated ones.
class ChaptersNavigationDots : public Component {
public:
    static void describe(Type<ChaptersNavigationDots>& type);

    void SetChapter(int chapterNumber);

private:
    void onCreate() override;

    Ref<NavigationDot> DotTemplate;
    Ref<SceneObject> DotsParent, DotsLeftArrow, DotsRightArrow, NavigationDots, NavigationEndless;
    std::vector<Ref<NavigationDot>> dots;
};

}  // namespace corvane
