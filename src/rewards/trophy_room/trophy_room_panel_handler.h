#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/vector.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class AchievementRewardPanel;
class DisableWhenInvisibleOnScroll;
class MenuNavigationBar;
class NavigationButton;
class ScrollToObjectHandler;
class ShopOfferPopupHandler;
class ScrollView;
class Skill;
class Trophy;
class TrophyTier;
class TrophyTileContainer;
class TrophyTileHandler;
class TutorialTrophyRoom;
class UiRect;

using TrophyList = std::vector<AssetRef<Trophy>>;

/// The trophy room of the menu: the chosen trophies in a sideways grid, three to a column, bronze, silver and gold one
/// after another, with a button for each tier. Only the places in view get a drawn tile. A claim shows its rewards.
class TrophyRoomPanelHandler : public Component {
public:
    static void describe(Type<TrophyRoomPanelHandler>& type);

    static constexpr int kTilesPerColumn = 3;

    void ScrollToTier(const AssetRef<TrophyTier>& tier);
    void ScrollToBronze();
    void ScrollToSilver();
    void ScrollToGold();
    /// Does nothing until the room's own tutorial is done.
    void ShowInfoPopup();
    void SetEnableScrollUpdate() { scrollEnabled = true; }
    void SetEnableScrollUpdate(bool isEnabled) { scrollEnabled = isEnabled; }

    Ref<TrophyTileHandler> GetTrophyTileHandlerFromPool();
    void ReturnTrophyTileToPool(Ref<TrophyTileHandler> tile);

    /// The grid's places in display order; empty until the room is first shown.
    const std::vector<Ref<TrophyTileContainer>>& containers() const { return trophyTilesContainers; }
    /// The grid's scroll, which the room's tutorial holds still.
    const Ref<ScrollView>& trophyScroll() const { return scroll; }
    /// The place that a visit starts at: the first trophy to claim, of the tier if one is given, else the tier's first.
    Ref<TrophyTileContainer> getFirstTrophyReadyToClaim(const AssetRef<TrophyTier>& tier = {}) const;

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void buildGrid();
    Ref<TrophyTileHandler> createTrophyTile();
    void scrollToTile(const Ref<TrophyTileContainer>& container);
    void updateNavigationBar(Vec2 position);
    void setPercentageHint(Ref<UiRect> rectangle);
    void initTutorial();
    Routine initTutorialOnceShown();
    void TrophyClaimed(const AssetRef<Trophy>& trophy);
    void ShowTrophyReward(const AssetRef<Trophy>& trophy);
    void ShowTrophyCollectionReward(const AssetRef<TrophyTier>& tier);
    std::string rewardLine(const AssetRef<TrophyTier>& tier, const AssetRef<Skill>& skill) const;
    void showTrophyOfferIfNeeded();
    /// While both weapons of the offer are locked.
    void showOffer(int offerIndex, const AssetRef<Skill>& weapon, const AssetRef<Skill>& otherWeapon);

    Ref<UiRect> TrophyTilesParent;
    Ref<TrophyTileHandler> TrophyTileTemplate;
    Ref<TrophyTileContainer> TrophyTileContainerTemplate;
    TrophyList DisplayedTrophies;
    Ref<ScrollToObjectHandler> scrollTo;
    Ref<MenuNavigationBar> navigationBar;
    Ref<AchievementRewardPanel> trophyRewardPanel;
    Ref<UiRect> scrollboxViewport;
    Ref<corvane::TutorialTrophyRoom> TutorialTrophyRoom;
    Ref<UiRect> PercentageHint;
    Ref<ShopOfferPopupHandler> specialOfferPopup;

    std::vector<Ref<TrophyTileContainer>> trophyTilesContainers;
    OrderedMap<AssetRef<TrophyTier>, Ref<UiRect>> firstTilesOfTier;
    OrderedMap<AssetRef<TrophyTier>, Ref<NavigationButton>> tiersNavigationButtons;
    Ref<ScrollView> scroll;
    Vec2 tileSize;
    bool scrollEnabled = true;
    bool showedAutoHintThisSession = false;
    std::vector<Ref<TrophyTileHandler>> trophyTilesPool;
    int trophyOfferFrequency1 = 3;
    int trophyOfferFrequency2 = 5;
};

}  // namespace corvane
