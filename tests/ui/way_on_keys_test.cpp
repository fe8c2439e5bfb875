#include <algorithm>

#include "app/all_types.h"
#include "engine/scene/templates.h"
#include "engine/ui/key_binding.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAreArray;

class WayOnKeys : public EngineTest {
protected:
    WayOnKeys() { registerAllTypes(); }

    /// The parts of a screen that Enter or Space press, by their paths within it.
    static std::vector<std::string> pressedByKeys(std::string_view screen) {
        const Ref<SceneObject> root = loadTemplate(screen);
        std::vector<std::string> paths;
        for (const Ref<KeyBinding>& binding : root->findAllInChildren<KeyBinding>(Search::InactiveToo)) {
            if (!binding->presses(Key::Enter) && !binding->presses(Key::Space)) continue;
            std::string path;
            for (const SceneObject* part = &binding->object(); part != root.get(); part = part->parent().get()) {
                path = path.empty() ? part->name() : part->name() + "/" + path;
            }
            paths.push_back(path);
        }
        std::ranges::sort(paths);
        return paths;
    }
};

/// Enter and Space press the way on of a screen: its Continue, Claim or OK, or a tap prompt. Never a button that shows
/// an ad, buys something or spends gems, though most of these screens have one beside the way on.
TEST_F(WayOnKeys, PressOnlyTheWayOnOfEachScreen) {
    struct Case {
        std::string_view screen;
        std::vector<std::string> pressed;
    };
    const Case cases[] = {
        // Not the replay, the coins doubled or tripled for a video, nor the failure's revives, retry and decline.
        {"Prefabs/Screens/Results", {"Success/Buttons/Continue", "Victory"}},
        {"Prefabs/Screens/Failure", {}},
        // Not one more chest for a video.
        {"Prefabs/Screens/ChestOpening", {"Buttons/Continue", "TapToOpen"}},
        {"Prefabs/Base/Crafting/Screens", {"Opening/Buttons/Continue", "Opening/TapToOpen"}},
        {"Prefabs/Screens/LiveEventResults", {"Continue"}},
        {"Prefabs/Screens/RewardPanel", {"Continue", "TapToOpen"}},
        {"Prefabs/Screens/CardsGiving", {"Continue"}},
        // Not the reward doubled for a video; a missed day that asks for gems is left to a tap.
        {"Prefabs/Daily/ClaimTile", {"Claim/Claim"}},
        {"Prefabs/Daily/ChestTile", {}},
        {"Prefabs/Galaxy/DeriziEscape", {"Popup/Window/Buttons/Ok"}},
        // Not the skip, which forgoes the reward.
        {"Prefabs/Services/Ad", {"Over/Done"}},
        {"Prefabs/Services/VideoAd", {"Over/Done"}},
        {"Prefabs/Services/Purchase", {}},
        {"Prefabs/Shop/OfferPopup", {}},
        {"Prefabs/Popups/NotEnoughCurrency", {}},
        {"Prefabs/Menu/SkillUpgradePopup", {}},
        {"Prefabs/Rewards/ChestDetails", {}},
        {"Prefabs/Base/Panels/CompleteNowPanel", {}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(pressedByKeys(test.screen), ElementsAreArray(test.pressed)) << test.screen;
    }
}

}  // namespace
}  // namespace corvane
