#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <filesystem>

#include "app/all_types.h"
#include "engine/core/log.h"
#include "engine/data/yaml.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_description.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "services/services.h"
#include "shell/deep_links/deeplink.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"

using namespace corvane;

namespace {

constexpr int kStartFrames = 60;
constexpr int kFramesPerLink = 3;

/// A returning player in a scene with the link runner and a store that pays whatever is asked.
Engine& startGame() {
    // The engine is never destroyed, since the fuzzer ends the process from inside its loop.
    const __lsan::ScopedDisabler keptForTheRun;
    registerAllTypes();
    const std::filesystem::path project = std::filesystem::canonical("/proc/self/exe").parent_path() / "../..";
    Engine& engine = *new Engine({.contentFolders = {project / "content"}, .seed = 1, .clock = 1'800'000'000});
    Log::silenceTerminal();
    instantiate(loadTemplate("Prefabs/Managers/Managers"));
    GameData::Instance()->tutorialFirstGameplayCompleted() = true;
    instantiate(loadTemplate("Prefabs/Managers/ShopManager"));
    // As the menu has it.
    DataNode runner = expandObject(parseYaml(
        "{name: Deeplink, active: false, Deeplink: {shopPurchaser: .}, ShopPurchaser: {OnPurchaseComplete: [{call: "
        "Deeplink.PurchaseComplete}], OnPurchaseFailed: [{call: Deeplink.PurchaseFailed}]}}",
        "runner"));
    ObjectBuilder builder;
    const Ref<SceneObject> object = builder.build(std::move(runner), *world().home);
    builder.readFields();
    object->setActive(true);
    Services::steer("store", "pay-always");
    for (int frame = 0; frame < kStartFrames; ++frame) engine.frame();
    return engine;
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

/// No link brings the game down, and no goods item of a bundle holds more tokens than the cap.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine& engine = startGame();
    const std::string_view link(reinterpret_cast<const char*>(data), size);

    for (const AssetRef<ShopItem>& goods : Deeplink::generateShopItemsFromDeeplink(link)) {
        check(goods->Tokens.size() <= 1000);
    }
    Deeplink::Instance()->execute(link, false);
    for (int frame = 0; frame < kFramesPerLink; ++frame) engine.frame();
    return 0;
}
