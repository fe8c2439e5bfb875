#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class FreeChest;
class Material;
class MenuNavigationBar;
struct FreeChestData;

/// The two free chests of the menu. Opening one puts a new one in its place at once, which waits the longer the more
/// free chests the player has had; a local notification tells when the nearest is ready.
class FreeChestsHandler : public Component {
public:
    static void describe(Type<FreeChestsHandler>& type);

    /// Once for each visit of the menu, once the free chests have been introduced; later calls do nothing.
    void InitFreeChests();
    /// Replaces the opened chests. True when there was any.
    bool Refresh();
    FreeChestData CreateNewChest();
    /// In seconds: the later the chest, the longer the wait, up to the last entry. A whole number of minutes from
    /// remote configuration may hold more seconds than an int.
    std::int64_t GetTimeInterval(int counter) const;
    void ScheduleNotifications();

    const AssetRef<Material>& readyMaterial() const { return readyChestMaterial; }
    const AssetRef<Material>& grayedMaterial() const { return grayedChestMaterial; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    std::vector<Ref<FreeChest>> FreeChests;
    AssetRef<Material> readyChestMaterial;
    /// A copy of the designer's, tinted.
    AssetRef<Material> grayedChestMaterial;
    Ref<MenuNavigationBar> menuNavigationBar;
    /// Whole minutes, for the first chest and each after it.
    std::vector<int> _spawnTimes{0};
    bool isInitialized = false;
};

}  // namespace corvane
