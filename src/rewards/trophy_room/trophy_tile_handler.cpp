/*
 * Draws trophies on tiles that are shared between the places of a grid. A place that is enabled
 * borrows a tile from the room's pool, gives it a trophy and a position, and on being disabled
 * returns and parks it. Refresh does the drawing from the trophy, its tier and the player's
 * progress. It runs for a new trophy, on each borrowing, after a claim, and when a completed
 * trophy is announced while the tile is enabled.
 */
#include "rewards/trophy_room/trophy_tile_handler.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophy_room/trophy_room_panel_handler.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Alpha is dropped: bytes 255, 128 and 0 give "FF8000".
std::string rgbHex(Color color) {
    const auto bytes = color.toBytes();
    return formatText("{0:X2}{1:X2}{2:X2}", bytes[0], bytes[1], bytes[2]);
}

}  // namespace

void TrophyTileHandler::describe(Type<TrophyTileHandler>& type) {
    DESCRIBE_FIELDS(type, HeaderText, DescriptionText, ProgressText, PercentageOfPlayersText, Icon, IconBackground,
                    ProgressFill, LockedIcon, Header, Background, BgTriangle, Frames, ProgressParent, ClaimParent,
                    FinishParent, Glow, ActiveColors, InactiveColors);
    DESCRIBE_METHODS(type, ClaimButtonPressed, DisplayPercentageHint);
    DESCRIBE_STATE(type, trophy);
}

// The subscription lasts only while the tile is enabled, so onDisable must remove the same
// handler.
void TrophyTileHandler::onEnable() {
    TrophiesManager::TrophyCompleted().add(this, &TrophyTileHandler::onTrophyCompleted);
}

void TrophyTileHandler::onDisable() {
    TrophiesManager::TrophyCompleted().remove(this, &TrophyTileHandler::onTrophyCompleted);
}

void TrophyTileHandler::SetTrophy(const AssetRef<Trophy>& shown) {
    // The same trophy draws nothing here, so a caller that needs its latest progress must call
    // Refresh as well.
    if (shown == trophy) return;
    trophy = shown;
    Refresh();
}

void TrophyTileHandler::SetLocalPosition(float x, float y) { object().find<UiRect>()->setAnchoredPosition({x, y}); }

// The trophy is kept, and the claim part stays hidden until the next Refresh decides on it again.
void TrophyTileHandler::Park() {
    SetLocalPosition(kParkedAt, kParkedAt);
    ClaimParent->setActive(false);
}

Ref<SceneObject> TrophyTileHandler::claimButton() const {
    // The claim part is inactive unless the trophy is ready, so the search has to include inactive
    // objects.
    return &ClaimParent->findInChildren<Button>(Search::InactiveToo)->object();
}

void TrophyTileHandler::Refresh() {
    // An event can reach a tile that has not been given a trophy yet.
    if (!trophy) return;
    const Ref<GameData> hub = GameData::Instance();
    const TrophyTier& tier = *trophy->Tier;
    const int progress = TrophiesManager::GetPlayerTrophyProgress(trophy);
    const int target = trophy->TargetValueProgress;
    const bool isLocked = trophy->IsLocked();

    if (isLocked) {
        // With 10 trophies needed and 7 finished in this tier, the text asks for 3 more.
        const int missing = trophy->AmountOfTrophiesToUnlock - hub->FinishedTrophiesAmount.valueOr(trophy->Tier);
        DescriptionText->setText(formatText(Localizer::text("YOU_NEED_MORE_TROPHIES_TO_UNLOCK"), missing,
                                            rgbHex(tier.TextColor), Localizer::text(tier.NameId)));
    } else {
        DescriptionText->setText(formatText(Localizer::text(trophy->DescriptionId), target));
    }
    Header->setColor(tier.HeaderColor);
    HeaderText->setText(Localizer::text(trophy->Id));
    ProgressText->setText(formatText("{0}/{1}", progress, target));
    Icon->sprite = trophy->Icon;

    showState(isLocked, trophy->IsReadyToClaim(), trophy->IsFinished());
    paint(isLocked, trophy->IsFinished());
    // The cast avoids whole-number division: 3 of 4 fills 0.75 of the bar instead of 0.
    if (!trophy->IsProgressCompleted()) ProgressFill->setFillAmount(static_cast<float>(progress) / target);

    const float share = TrophiesManager::GetPercentageOfPlayersThatHaveTrophy(trophy->Id);
    // The share is already in percent, so 12.6 is shown as "13%".
    PercentageOfPlayersText->setText(formatText("{0}%", roundToInt(share)));
}

void TrophyTileHandler::showState(bool isLocked, bool isReady, bool isFinished) {
    FinishParent->setActive(isFinished);
    ClaimParent->setActive(isReady);
    // A trophy of one deed has nothing to count.
    ProgressParent->setActive(!isReady && !isFinished && !isLocked && trophy->TargetValueProgress != 1);
    Glow->setActive(isFinished);
    Icon->object().setActive(!isLocked);
    LockedIcon->object().setActive(isLocked);
}

// The icon's colour follows the finished state, but the background follows the progress. A trophy
// with full progress that is not finished therefore has the active background and a grey icon.
void TrophyTileHandler::paint(bool isLocked, bool isFinished) {
    const TrophyTier& tier = *trophy->Tier;
    IconBackground->sprite = isFinished ? tier.ClaimedEmblemSprite : tier.UnclaimedEmblemSprite;
    IconBackground->setColor(isLocked ? grayedOutColor : Color::white());
    Icon->setColor(isFinished ? Color::white() : grayedOutColor);

    // Each list needs three colours in a fixed order, as at() throws on a shorter one.
    const std::vector<Color>& colors = trophy->IsProgressCompleted() ? ActiveColors : InactiveColors;
    Background->setColor(colors.at(0));
    BgTriangle->setColor(colors.at(1));
    for (const Ref<Image>& frame : Frames) frame->setColor(colors.at(2));
}

void TrophyTileHandler::ClaimButtonPressed() {
    // The room hears of the claim first, and shows the rewards.
    TrophiesManager::ClaimTrophy(trophy);
    // Drawing after the claim shows the state it left, and saving last puts that state into the
    // stored data.
    Refresh();
    GameData::Instance()->savePlayerData();
}

void TrophyTileHandler::DisplayPercentageHint() { PercentageHintClicked(object().find<UiRect>()); }

void TrophyTileContainer::describe(Type<TrophyTileContainer>& type) {
    DESCRIBE_FIELDS(type, Trophy, TrophyRoomPanelHandler);
}

// Also before the place is first shown, when it has not yet been created.
Ref<UiRect> TrophyTileContainer::rect() const { return object().find<UiRect>(); }

void TrophyTileContainer::onEnable() {
    if (!TrophyRoomPanelHandler) return;
    trophyTile = TrophyRoomPanelHandler->GetTrophyTileHandlerFromPool();
    trophyTile->SetTrophy(Trophy);
    const Vec2 place = rect()->anchoredPosition();
    trophyTile->SetLocalPosition(place.x, place.y);
    // A pooled tile may still hold this very trophy, in which case SetTrophy has drawn nothing.
    // This call brings its progress up to date and restores the claim part that Park hid.
    trophyTile->Refresh();
}

void TrophyTileContainer::onDisable() {
    // Nothing was borrowed if the place was enabled without a room.
    if (!trophyTile) return;
    if (TrophyRoomPanelHandler) TrophyRoomPanelHandler->ReturnTrophyTileToPool(trophyTile);
    trophyTile->Park();
    // Dropping the reference keeps this place from touching a tile that may be lent elsewhere
    // next.
    trophyTile = {};
}

}  // namespace corvane
