#pragma once

#include <filesystem>
#include <string>

#include "engine/core/next_frame.h"
#include "engine/ui/button.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "services/services.h"
#include "services/store/store_service.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_manager.h"
#include "shop/store/shop_purchaser.h"
#include "support/game_test.h"

namespace corvane {

/// A returning player in a scene where purchases are granted, with the store ready.
class StoreTest : public GameTest {
protected:
    static constexpr auto kPrefix = "com.tolvengames.outercorvane.";

    StoreTest() {
        moveTimeWithTheDeviceClock();
        openShop();
    }

    void openShop(bool storeComesUp = true) {
        hub().tutorialFirstGameplayCompleted() = true;
        hub().savePlayerData();
        loadScene("- {name: Shop}");
        if (!storeComesUp) Services::steer("store", "fail-next");
        spawn("{from: Prefabs/Managers/ShopManager, ShopManager: {sceneAssignedToTheShop: [Test]}}");
        if (storeComesUp) {
            ASSERT_TRUE(runUntil([] { return ShopManager::Instance() && ShopManager::Instance()->IsInitialized(); }));
        } else {
            runFrames(2);
        }
        purchaser = spawnWith<ShopPurchaser>("GemTile");
    }

    static ShopManager& shop() { return *ShopManager::Instance(); }
    static StoreService& store() { return service<StoreService>(); }
    static std::string id(std::string_view productSuffix) { return kPrefix + std::string(productSuffix); }

    /// What a tile does when its buy button is pressed: it makes its goods the offer in flight, then buys.
    /// The press is a frame of its own, as a tap is, so the profile holds the offer before the store answers.
    void press(std::string productSuffix, std::vector<std::string> goods, std::string name = "GEMS_OFFER") {
        ShopOffer offer;
        offer.Name = name;
        for (const std::string& goodsName : goods) offer.ShopItems.push_back(ShopItem::load(goodsName));
        press(std::move(productSuffix), std::move(offer));
    }

    /// With any goods, by any tile's purchaser.
    void press(std::string productSuffix, ShopOffer offer, Ref<ShopPurchaser> by = nullptr) {
        if (!by) by = purchaser;
        runNextFrame(Callback<>::unowned([=, this] { pressNow(productSuffix, offer, by); }));
        runFrames();
    }

    void pressNow(std::string_view productSuffix, const ShopOffer& offer, const Ref<ShopPurchaser>& by) {
        shop().IsPurchase = true;
        shop().GeneratePotencialPurchaseOffer(productSuffix, id(productSuffix), offer);
        shop().SavePotencialPurchaseOffer(offer.Name, offer.ShopItems);
        by->ChangeProductID(id(productSuffix));
        by->ContinueByuing();
    }

    /// The menu's link runner, with its purchaser bound as in the menu, and the chest panel of the menu.
    void addLinkRunner() {
        if (!shop().ChestOpeningPanel) {
            shop().ChestOpeningPanel = spawn("{name: ChestPanel, active: false, ChestOpeningPanelHandler: {}}")
                                           ->find<ChestOpeningPanelHandler>();
        }
        spawn(
            "{name: Deeplink, Deeplink: {shopPurchaser: .}, ShopPurchaser: {OnPurchaseComplete: [{call: "
            "Deeplink.PurchaseComplete}], OnPurchaseFailed: [{call: Deeplink.PurchaseFailed}]}}");
    }

    /// Pays on the store's sheet, which `service store ask` keeps showing.
    static void payOnTheSheet() { SceneObject::findByName("Purchase")->findChild("**/Pay")->find<Button>()->click(); }

    /// Keeps what has reached the disk now, for `crashAndRelaunch`.
    void takeSnapshot() {
        forEachStoreFile("settings.db", [&](const std::filesystem::path& file, const std::string& name) {
            std::filesystem::copy_file(file, folder.path() / ("crash." + name),
                                       std::filesystem::copy_options::overwrite_existing);
        });
    }

    /// Ends the run as a crash at the snapshot would, and comes back to the shop. Without `storeComesUp` the store
    /// fails to start at that launch, and starts only when the game comes back to the front.
    void crashAndRelaunch(bool storeComesUp = true) {
        stopEngine();
        forEachStoreFile("settings.db",
                         [](const std::filesystem::path& file, const std::string&) { std::filesystem::remove(file); });
        forEachStoreFile("crash.", [&](const std::filesystem::path& file, const std::string& name) {
            std::filesystem::rename(file, folder.path() / name.substr(6));
        });
        restartWithoutManagers();
        addManagers();
        awaitRemoteConfig();
        openShop(storeComesUp);
    }

private:
    template <class F>
    void forEachStoreFile(std::string_view prefix, F action) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) files.push_back(entry.path());
        for (const auto& file : files) {
            const std::string name = file.filename().string();
            if (name.starts_with(prefix)) action(file, name);
        }
    }

protected:
    Ref<ShopPurchaser> purchaser;
};

}  // namespace corvane
