/*
 * Makes one dot for each defined chapter at creation, then on SetChapter lights the current one
 * or, past the last chapter, shows the endless marker in place of the dots.
 */
#include "campaign/map/chapters_navigation_dots.h"

#include "campaign/map/copies.h"
#include "campaign/map/current_campaign.h"
#include "engine/scene/describe.h"
#include "ui/menu/navigation/navigation_dot.h"

namespace corvane {

void ChaptersNavigationDots::describe(Type<ChaptersNavigationDots>& type) {
    DESCRIBE_FIELDS(type, DotTemplate, DotsParent, DotsLeftArrow, DotsRightArrow, NavigationDots, NavigationEndless);
}

void ChaptersNavigationDots::onCreate() {
    dots = numberedCopies(DotTemplate, DotsParent, currentCampaign().GetDefinedChaptersAmount(), "Dot ");
}

void ChaptersNavigationDots::SetChapter(int chapterNumber) {
    const int count = static_cast<int>(dots.size());
    // Chapters count from 1 and dots from 0. With 8 dots, chapter 11 is capped to 8, so the dot at
    // index 7 stays lit.
    for (int i = 0; i < count; ++i) dots[i]->SetActive(i + 1 == std::min(chapterNumber, count));
    NavigationDots->setActive(chapterNumber <= count);
    NavigationEndless->setActive(chapterNumber > count);
    DotsLeftArrow->setActive(chapterNumber != 1);
}

}  // namespace corvane
