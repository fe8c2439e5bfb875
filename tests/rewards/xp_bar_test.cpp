#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "support/catalogue_test.h"

namespace corvane {
namespace {

class XpBar : public CatalogueTest {
protected:
    static std::string textOf(const std::string& path) { return SceneObject::findByName(path)->find<Text>()->text(); }
};

TEST_F(XpBar, AMenuLevelBarDrawsTheLevelOnceWhenItFirstShows) {
    hub().addXp(hub().GetExperienceToLevel(3, false) + 10);
    const float progress = hub().getPlayerLevelProgress();
    ASSERT_GT(progress, 0);
    const Ref<SceneObject> bar = spawn(R"(
        name: Bar
        active: false
        XpBarUpdater: {levelNumber: ./Level, nextLevelText: ./Next, progressImage: ./Fill}
        children:
          - {name: Level, from: Prefabs/UI/Label}
          - {name: Next, from: Prefabs/UI/Label}
          - {name: Fill, Image: {}})");
    bar->setActive(true);
    runFrames();
    EXPECT_EQ(textOf("Bar/Level"), std::to_string(hub().getPlayerLevel()));
    EXPECT_EQ(textOf("Bar/Next"), "Level " + std::to_string(hub().getPlayerLevel() + 1));
    EXPECT_FLOAT_EQ(SceneObject::findByName("Bar/Fill")->find<Image>()->fillAmount(), progress);

    const int level = hub().getPlayerLevel();
    hub().addXp(hub().GetExperienceToLevel(level + 2, false));
    bar->setActive(false);
    bar->setActive(true);
    runFrames();
    EXPECT_EQ(textOf("Bar/Level"), std::to_string(level));

    // The line with the next level is optional.
    spawn(
        "{name: Short, XpBarUpdater: {levelNumber: ./Level, progressImage: ./Fill}, children: "
        "[{name: Level, from: Prefabs/UI/Label}, {name: Fill, Image: {}}]}");
    runFrames();
    EXPECT_EQ(textOf("Short/Level"), std::to_string(hub().getPlayerLevel()));
}

}  // namespace
}  // namespace corvane
