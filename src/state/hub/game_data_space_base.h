#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

class BaseController;
struct BaseBuilderData;
enum class BaseBuildingType : int;

/// The space base's record, and the bonuses that its buildings give in missions.
class GameDataSpaceBase : public AccessorFamily<GameDataSpaceBase> {
public:
    static void describe(Type<GameDataSpaceBase>& type);

    BaseBuilderData& GetBaseBuilderData();
    /// None in a scene without an object named "BaseController".
    Ref<BaseController> getBaseController();

    /// Goods of the shop: tier 2 or 3 becomes a workshop of the level that gives it. Other tiers do nothing.
    void setRobotTier(int tierLevel);
    void setPlayerArmourTier(int tierLevel);

    bool getBaseUnlockedNotificationSeen() const;
    void setBaseUnlockedNotificationSeen(bool seen);

    // Set by the base from its buildings, and not saved.

    float playerXPBoost = 0;
    float playerHPBoost = 0;
    int playerArmourTier = 1;
    float robotDamageBoost = 0;
    float robotHPBoost = 0;
    int robotTier = 1;
    /// An extra share of the chance that a coin drops.
    float CoinsDropRateBoost = 0;

    bool ShowCraftingMenuOnBaseEnter = false;

private:
    void grantWorkshop(BaseBuildingType type, int tierLevel);

    Ref<BaseController> _baseController;
};

}  // namespace corvane
