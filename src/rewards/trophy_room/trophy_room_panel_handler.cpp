/*
 * Builds the trophy grid once, lends pooled tiles to its places, and reacts to claims, scrolling
 * and the tier buttons. onStart prepares the scroll, the tile size and the pool, then calls
 * buildGrid, which fills the places, the first place of each tier and the buttons that the other
 * methods look up. On the first visit onEnable finds no places yet and leaves scrolling and the
 * tutorial to onStart; on later visits it sees to both itself. A claim arrives through the
 * TrophiesManager event and goes on to the reward panel, together with a collection's skill if one
 * is due.
 */
#include "rewards/trophy_room/trophy_room_panel_handler.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "campaign/tutorials/tutorial_trophy_room.h"
#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophy_room/achievement_reward_panel.h"
#include "rewards/trophy_room/trophy_tile_handler.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/offers/shop_offer_popup_handler.h"
#include "shop/offers/shop_offers_config.h"
#include "shop/offers/shop_offers_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skill_texts.h"
#include "state/game_data.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/menu/navigation/menu_navigation_bar.h"
#include "ui/motion/sine_movement.h"
#include "ui/scrolling/disable_when_invisible_on_scroll.h"
#include "ui/scrolling/scroll_to_object_handler.h"

namespace corvane {
namespace {

// Enough for six columns of three. GetTrophyTileHandlerFromPool makes more when the pool runs dry.
constexpr int kTileViews = 18;
/// In the list of offers.
constexpr int kFirstTrophyOffer = 17;
constexpr int kSecondTrophyOffer = 19;

bool isRoomTutorialDone() { return GameData::Instance()->tutorialTrophyRoomCompleted(); }

}  // namespace

void TrophyRoomPanelHandler::describe(Type<TrophyRoomPanelHandler>& type) {
    DESCRIBE_FIELDS(type, TrophyTilesParent, TrophyTileTemplate, TrophyTileContainerTemplate, DisplayedTrophies,
                    scrollTo, navigationBar, trophyRewardPanel, scrollboxViewport, TutorialTrophyRoom, PercentageHint,
                    specialOfferPopup);
    DESCRIBE_METHODS(type, ScrollToBronze, ScrollToSilver, ScrollToGold, ShowInfoPopup);
    DESCRIBE_STATE(type, scrollEnabled, showedAutoHintThisSession);
}

void TrophyRoomPanelHandler::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    AnalyticsManager::SendEvent("menu_enterTrophyRoom");
    if (isRoomTutorialDone()) {
        // At most one waiting collection is shown per visit, that of the first tier which has one;
        // the others wait for a later visit.
        for (const auto& [tier, finished] : hub->FinishedTrophiesAmount) {
            if (!hub->GetRewardUnlockedByTrophies(tier)) continue;
            ShowTrophyCollectionReward(tier);
            break;
        }
    }
    if (!trophyTilesContainers.empty()) {
        scrollToTile(getFirstTrophyReadyToClaim());
        start(initTutorialOnceShown());
    }
    TrophiesManager::TrophyClaimed().add(this, &TrophyRoomPanelHandler::TrophyClaimed);
    // Counts of claims between offers; a negative one would bring an offer at every claim.
    trophyOfferFrequency1 = RemoteConfigManager::GetPlatformSpecificResourceAttributeWithin(
        "SpecialOffer", "TrophyOfferFrequency1", 3, 0, INT_MAX);
    trophyOfferFrequency2 = RemoteConfigManager::GetPlatformSpecificResourceAttributeWithin(
        "SpecialOffer", "TrophyOfferFrequency2", 5, 0, INT_MAX);
    // Comes after both frequencies are read, since it compares against them.
    showTrophyOfferIfNeeded();
}

void TrophyRoomPanelHandler::onDisable() {
    if (TutorialTrophyRoom && TutorialTrophyRoom->isActiveAndEnabled()) TutorialTrophyRoom->DeactivateTutorial();
    // Pairs with the add in onEnable. Without it the handlers would pile up over several visits,
    // and one claim would show its reward more than once.
    TrophiesManager::TrophyClaimed().remove(this, &TrophyRoomPanelHandler::TrophyClaimed);
}

void TrophyRoomPanelHandler::onStart() {
    scroll = scrollTo->find<ScrollView>();
    // This may fire before the grid exists; updateNavigationBar returns early while
    // firstTilesOfTier is empty.
    scroll->onScrolled.add(this, &TrophyRoomPanelHandler::updateNavigationBar);
    // Ends the pause in button updates that scrollToTile begins.
    scrollTo->onCompleteScrolling = {this, [this] { SetEnableScrollUpdate(); }};
    // Measured before buildGrid, which derives the positions and the content width from it.
    tileSize = TrophyTileTemplate->object().find<UiRect>()->size();
    for (int made = 0; made < kTileViews; ++made) trophyTilesPool.push_back(createTrophyTile());
    buildGrid();
    scrollToTile(getFirstTrophyReadyToClaim());
    // Has to follow buildGrid, which fills the list of elements to cull.
    find<DisableWhenInvisibleOnScroll>()->Init();
    // Comes last, as it looks for its trophy among the finished places and its scroll replaces the
    // one above.
    initTutorial();
}

Ref<TrophyTileHandler> TrophyRoomPanelHandler::createTrophyTile() {
    const Ref<TrophyTileHandler> tile = instantiate(TrophyTileTemplate, &TrophyTilesParent->object());
    tile->PercentageHintClicked = {this, &TrophyRoomPanelHandler::setPercentageHint};
    tile->object().setActive(true);
    tile->Park();
    return tile;
}

void TrophyRoomPanelHandler::buildGrid() {
    const Ref<DisableWhenInvisibleOnScroll> culling = find<DisableWhenInvisibleOnScroll>();
    int placed = 0;
    for (const AssetRef<Trophy>& trophy : DisplayedTrophies) {
        const Ref<TrophyTileContainer> container =
            instantiate(TrophyTileContainerTemplate, &TrophyTilesParent->object());
        container->Trophy = trophy;
        container->TrophyRoomPanelHandler = this;
        // A trophy that can no longer be earned is shown only to those who hold it.
        if (trophy->Legacy && !trophy->IsProgressCompleted()) continue;

        // Fills each column from top to bottom before the next one starts. With tiles of 100 by
        // 120, the eighth place (placed is 7) lands in column 2, row 1, at x 250 and y -120. A
        // skipped trophy does not advance placed, so it leaves no gap.
        const int column = placed / kTilesPerColumn;
        const int row = placed % kTilesPerColumn;
        ++placed;
        // From the grid's top left corner, where the places are anchored.
        container->rect()->setAnchoredPosition({tileSize.x * column + tileSize.x * 0.5f, -(tileSize.y * row)});
        // The places in view come on at the end of the frame, and only they borrow a tile.
        container->object().setName(trophy->name());
        trophyTilesContainers.push_back(container);
        culling->ElementsToDisable.push_back(container->rect());
    }

    const CorvaneTrophies& catalogue = *GameData::Instance()->getTrophies();
    // Remembers where each tier begins, which updateNavigationBar compares the scroll position
    // with. That works only if DisplayedTrophies lists bronze, then silver, then gold. A tier
    // without a place stops the build here, rather than failing in a later lookup.
    for (const AssetRef<TrophyTier>& tier : {catalogue.BronzeTier, catalogue.SilverTier, catalogue.GoldTier}) {
        const auto first = std::ranges::find_if(
            trophyTilesContainers, [&](const Ref<TrophyTileContainer>& place) { return place->Trophy->Tier == tier; });
        if (first == trophyTilesContainers.end()) throw std::runtime_error("the trophy room shows no " + tier->NameId);
        firstTilesOfTier[tier] = (*first)->rect();
    }
    const auto& buttons = navigationBar->getNavigationButtons();
    // The navigation bar must hold its buttons in the order bronze, silver, gold; at() throws if
    // there are fewer than three.
    tiersNavigationButtons[catalogue.BronzeTier] = buttons.at(0);
    tiersNavigationButtons[catalogue.SilverTier] = buttons.at(1);
    tiersNavigationButtons[catalogue.GoldTier] = buttons.at(2);

    // The cast to float keeps the last, partly filled column: 7 places give 2.33 and so 3 columns,
    // where integer division would give 2.
    const int columns = static_cast<int>(std::ceil(static_cast<float>(placed) / kTilesPerColumn));
    TrophyTilesParent->setSizeDelta({tileSize.x * columns, 0});
}

// An empty tier means any tier for the search and bronze for the fallback. The result is null only
// when no place matches either, as before the grid is built; afterwards buildGrid guarantees a
// place for bronze, silver and gold.
Ref<TrophyTileContainer> TrophyRoomPanelHandler::getFirstTrophyReadyToClaim(const AssetRef<TrophyTier>& tier) const {
    for (const Ref<TrophyTileContainer>& place : trophyTilesContainers) {
        if ((!tier || place->Trophy->Tier == tier) && place->Trophy->IsReadyToClaim()) return place;
    }
    const AssetRef<TrophyTier>& wanted = tier ? tier : GameData::Instance()->getTrophies()->BronzeTier;
    const auto first = std::ranges::find_if(
        trophyTilesContainers, [&](const Ref<TrophyTileContainer>& place) { return place->Trophy->Tier == wanted; });
    return first == trophyTilesContainers.end() ? nullptr : *first;
}

void TrophyRoomPanelHandler::ScrollToTier(const AssetRef<TrophyTier>& tier) {
    scrollToTile(getFirstTrophyReadyToClaim(tier));
}

void TrophyRoomPanelHandler::ScrollToBronze() { ScrollToTier(GameData::Instance()->getTrophies()->BronzeTier); }
void TrophyRoomPanelHandler::ScrollToSilver() { ScrollToTier(GameData::Instance()->getTrophies()->SilverTier); }
void TrophyRoomPanelHandler::ScrollToGold() { ScrollToTier(GameData::Instance()->getTrophies()->GoldTier); }

// Expects a place, not null. The button is set at once, and scrollEnabled stays false during the
// scroll so that the tiers passed on the way do not light up their own buttons. The callback bound
// in onStart sets it again at the end.
void TrophyRoomPanelHandler::scrollToTile(const Ref<TrophyTileContainer>& container) {
    const Ref<GameData> hub = GameData::Instance();
    navigationBar->ChangeActiveButton(tiersNavigationButtons.at(container->Trophy->Tier));
    scrollEnabled = false;
    scrollTo->ScrollHorizontally(container->rect());
    // The hint appears by itself only after the room's tutorial and while no silver trophy is
    // finished, and the flag keeps it from coming back at each scroll.
    const bool noSilverYet = hub->FinishedTrophiesAmount.valueOr(hub->getTrophies()->SilverTier) == 0;
    if (isRoomTutorialDone() && !showedAutoHintThisSession && noSilverYet) {
        setPercentageHint(container->rect());
        showedAutoHintThisSession = true;
    }
}

void TrophyRoomPanelHandler::updateNavigationBar(Vec2) {
    if (!scrollEnabled || firstTilesOfTier.empty()) return;
    const CorvaneTrophies& catalogue = *GameData::Instance()->getTrophies();
    // The centre of the viewport in content coordinates, plus half a tile because places are
    // positioned by their middle. A tier thus takes over when the left edge of its first column
    // reaches the centre. With a viewport of 900, content at -600 and tiles of 200, this is 450 +
    // 600 + 100 = 1150, past a silver tier that starts in column 5 at 1100.
    const float middle =
        scrollboxViewport->width() * 0.5f - TrophyTilesParent->anchoredPosition().x + tileSize.x * 0.5f;
    const AssetRef<TrophyTier>& tier =
        middle < firstTilesOfTier.at(catalogue.SilverTier)->anchoredPosition().x ? catalogue.BronzeTier
        : middle < firstTilesOfTier.at(catalogue.GoldTier)->anchoredPosition().x ? catalogue.SilverTier
                                                                                 : catalogue.GoldTier;
    navigationBar->ChangeActiveButton(tiersNavigationButtons.at(tier));
}

void TrophyRoomPanelHandler::setPercentageHint(Ref<UiRect> rectangle) {
    SceneObject& hint = PercentageHint->object();
    hint.makeLastSibling();
    // The position is copied as it is, which counts on the hint and the places sharing a parent
    // and anchors. It has to be set before ResetInitialPosition, so that the movement takes the
    // new place as its base.
    PercentageHint->setAnchoredPosition(rectangle->anchoredPosition());
    hint.find<SineMovement>()->ResetInitialPosition();
    // Switched off and on again so that a hint which is already showing starts afresh.
    hint.setActive(false);
    hint.setActive(true);
}

// Runs only between the end of the main tutorial and the end of the room's own, and does nothing
// if the grid lacks the trophy it teaches with.
void TrophyRoomPanelHandler::initTutorial() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub->isTutorialCompleted() || hub->tutorialTrophyRoomCompleted()) return;
    const AssetRef<Trophy>& trophy = hub->getTrophies()->FinishTutorial;
    const auto place = std::ranges::find(trophyTilesContainers, trophy, &TrophyTileContainer::Trophy);
    if (place == trophyTilesContainers.end()) return;

    (*place)->object().setActive(true);
    // The place was switched on just above so that it holds a tile now, and not only once culling
    // brings it on at the end of the frame.
    const Ref<TrophyTileHandler> tile = (*place)->GetTrophyTile();
    TutorialTrophyRoom->ClaimReward = tile->claimButton();
    TutorialTrophyRoom->FirstTrophy = &tile->object();
    scrollToTile(*place);
    TutorialTrophyRoom->object().setActive(true);
    TutorialTrophyRoom->StartTutorial(*this);
}

// The places come back, and take their tiles again, after the panel itself.
Routine TrophyRoomPanelHandler::initTutorialOnceShown() {
    co_await nextFrame();
    initTutorial();
}

void TrophyRoomPanelHandler::TrophyClaimed(const AssetRef<Trophy>& trophy) {
    ShowTrophyReward(trophy);
    // The claim may have unlocked a secret trophy.
    for (const Ref<TrophyTileContainer>& place : trophyTilesContainers) {
        // Places out of view hold no tile and are passed over. Of the rest, only trophies that
        // need a number of others to unlock can change through a claim of another.
        const Ref<TrophyTileHandler> tile = place->GetTrophyTile();
        if (tile && tile->getTrophy()->AmountOfTrophiesToUnlock != 0) tile->Refresh();
    }
}

void TrophyRoomPanelHandler::ShowTrophyReward(const AssetRef<Trophy>& trophy) {
    const AssetRef<Skill> skill = GameData::Instance()->GetRewardUnlockedByTrophies(trophy->Tier);
    // With no collection due, the claim's cards are shown on their own; otherwise the panel shows
    // the skill first and keeps the claim until then.
    if (!skill) return trophyRewardPanel->ShowTrophyReward(trophy);
    trophyRewardPanel->ShowCollectionAndTrophyReward(skill, trophy, rewardLine(trophy->Tier, skill));
}

void TrophyRoomPanelHandler::ShowTrophyCollectionReward(const AssetRef<TrophyTier>& tier) {
    // Asked again here, so a tier with nothing due shows nothing.
    const AssetRef<Skill> skill = GameData::Instance()->GetRewardUnlockedByTrophies(tier);
    if (skill) trophyRewardPanel->ShowCollectionReward(skill, rewardLine(tier, skill));
}

std::string TrophyRoomPanelHandler::rewardLine(const AssetRef<TrophyTier>& tier, const AssetRef<Skill>& skill) const {
    std::string name = tier->NameId;
    // Strips the prefix, 7 characters long, wherever it occurs: a NameId of TROPHY_GOLD leaves
    // GOLD and so the key TROPHY_UNLOCK_REWARD_GOLD. The tier's colour and the number of trophies
    // fill in the text.
    for (std::size_t at; (at = name.find("TROPHY_")) != std::string::npos;) name.erase(at, 7);
    return formatText(Localizer::text("TROPHY_UNLOCK_REWARD_" + name), rgbaHex(tier->TextColor),
                      GameData::Instance()->GetAmountOfTrophiesToUnlockedSkill(skill));
}

void TrophyRoomPanelHandler::showTrophyOfferIfNeeded() {
    const Ref<GameData> hub = GameData::Instance();
    const auto& trophies = hub->getTrophies()->TrophiesDictionary;
    const int completed = static_cast<int>(
        std::ranges::count_if(trophies, [](const auto& entry) { return entry.second->IsProgressCompleted(); }));
    if (!isRoomTutorialDone()) return;

    // Every few trophies one of two weapon offers, each only while both of its weapons are locked. The count is
    // kept even when the offer is not shown.
    const CorvaneSkills& skills = *hub->getSkills();
    // Each offer keeps its own count of trophies at its last turn, and the first has precedence.
    // With frequencies 3 and 5, both counts at 0 and 5 trophies completed, this visit takes the
    // first offer and stores 5; on the next visit the first is at 0 of 3 and the second, still at
    // 5 of 5, gets its turn.
    if (completed - hub->GetTrophyOfferShownAmount() >= trophyOfferFrequency1) {
        hub->SetTrophyOfferShownAmount(completed);
        hub->savePlayerData();
        showOffer(kFirstTrophyOffer, skills.MachineGun, skills.HandCannon);
    } else if (completed - hub->GetTrophy2OfferShownAmount() >= trophyOfferFrequency2) {
        hub->SetTrophy2OfferShownAmount(completed);
        hub->savePlayerData();
        showOffer(kSecondTrophyOffer, skills.PlasmaEmitter, skills.RayGun);
    }
}

void TrophyRoomPanelHandler::showOffer(int offerIndex, const AssetRef<Skill>& weapon,
                                       const AssetRef<Skill>& otherWeapon) {
    if (!weapon->IsLocked() || !otherWeapon->IsLocked()) return;
    // The offer is set before the popup comes on. The list must reach up to offerIndex, as at()
    // throws otherwise.
    specialOfferPopup->SetDisplayedOffer(
        ShopOffersManager::Instance()->ShopOffersConfig->ShopOffersList.at(offerIndex));
    specialOfferPopup->MainObject->setActive(true);
}

Ref<TrophyTileHandler> TrophyRoomPanelHandler::GetTrophyTileHandlerFromPool() {
    if (trophyTilesPool.empty()) trophyTilesPool.push_back(createTrophyTile());
    // Taken from the front while returned tiles join at the back, so a tile that was just given
    // back is reused last.
    const Ref<TrophyTileHandler> tile = trophyTilesPool.front();
    trophyTilesPool.erase(trophyTilesPool.begin());
    return tile;
}

// Each tile may be returned only once per loan; a duplicate in the pool would be lent to two
// places at the same time.
void TrophyRoomPanelHandler::ReturnTrophyTileToPool(Ref<TrophyTileHandler> tile) { trophyTilesPool.push_back(tile); }

void TrophyRoomPanelHandler::ShowInfoPopup() {
    if (!isRoomTutorialDone()) return;
    for (const Ref<MenuStateManager>& menu : findEvery<MenuStateManager>()) menu->TrophyInfoPopup->setActive(true);
}

}  // namespace corvane
