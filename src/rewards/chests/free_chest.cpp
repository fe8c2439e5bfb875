/*
 * Runs one chest slot. While the slot is enabled a routine redraws it from the profile's record,
 * and a tap on a ready chest opens it, directly or once a rewarded video has ended well. Until
 * bind() is called the texts stay hidden and taps do nothing. Opening marks the record, has the
 * handler put a new chest in its place, and then shows the opening panel.
 */
#include "rewards/chests/free_chest.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/free_chest_data.h"
#include "rewards/chests/free_chests_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shop/ads/rewarded_video.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kAppearanceRefreshSeconds = 1;

}  // namespace

void FreeChest::describe(Type<FreeChest>& type) {
    DESCRIBE_FIELDS(type, FreeChestsHandler, SlotIndex, ChestConfig, ChestOpeningPanel, MeshRenderer, TopText,
                    BottomText, WatchAdIcon, WatchAd, IsOpening);
    DESCRIBE_METHODS(type, OnClick);
}

void FreeChest::onCreate() {
    _availableS = Localizer::text("AVAILABLE_IN");
    _readyS = Localizer::text("READY_!");
    _tapToOpenS = Localizer::text("TAP_TO_OPEN");
    _watchAdS = Localizer::text("SHOP_WATCH_AD");
}

void FreeChest::bind(int slotIndex) {
    SlotIndex = slotIndex;
    _isBound = true;
    // An inactive slot is left alone, since the routine that onEnable() starts begins with a
    // redraw.
    if (object().isActive()) updateApperance();
}

// Looked up afresh on each call, because the handler overwrites the entry when it replaces an
// opened chest. at() throws if the profile has no such slot.
FreeChestData& FreeChest::record() const { return GameData::Instance()->GetFreeChests().at(SlotIndex); }

void FreeChest::onEnable() {
    readWatchAd();
    WatchAdIcon->setActive(WatchAd);
    start(keepAppearanceCurrent());
}

void FreeChest::readWatchAd() {
    // Remote attributes count from 1 while slots count from 0, so slot 0 reads WatchAd1.
    WatchAd = RemoteConfigManager::GetResourceAttribute("FreeChests", formatText("WatchAd{0}", SlotIndex + 1), WatchAd);
    // The first chest that the tutorial opens needs no video.
    if (!GameData::Instance()->isTutorialCompleted() && SlotIndex == 0) WatchAd = false;
}

Routine FreeChest::keepAppearanceCurrent() {
    while (true) {
        updateApperance();
        co_await seconds(kAppearanceRefreshSeconds);
    }
}

void FreeChest::updateApperance() {
    // The index is compared with the list first, because record() would throw on a profile that
    // has no chest for this slot yet.
    const bool hasRecord = _isBound && SlotIndex < std::ssize(GameData::Instance()->GetFreeChests());
    const std::int64_t remaining = hasRecord ? record().GetRemainingTime() : 0;
    const bool isWaiting = remaining > 0;
    // A chest that needs a video says nothing while there is none to watch.
    const bool showsTexts = hasRecord && (isWaiting || !WatchAd || isRewardedVideoReady());
    TopText->object().setActive(showsTexts);
    BottomText->object().setActive(showsTexts);
    if (!hasRecord) return;

    TopText->setText(isWaiting ? _availableS : _readyS);
    // The countdown comes before the question of a video: a waiting chest shows its time whether
    // or not it will need one.
    BottomText->setText(isWaiting ? FormatCountDown(remaining) : WatchAd ? _watchAdS : _tapToOpenS);
    MeshRenderer->setMaterial(isWaiting || IsOpening ? FreeChestsHandler->grayedMaterial()
                                                     : FreeChestsHandler->readyMaterial());
}

std::string FreeChest::FormatCountDown(std::int64_t seconds) {
    // For example, 3725 seconds give 01:02:05 and 360000 seconds give 100:00:00.
    return formatText("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                      seconds % kSecondsPerMinute);
}

void FreeChest::OnClick() {
    // The time is read again here, as the look on screen can be a second old.
    if (!_isBound || record().GetRemainingTime() > 0) return;
    if (!WatchAd) return openChest();
    if (!isRewardedVideoReady()) return;
    // The chest opens in the callback, not here, so a video that ends without success leaves the
    // record and its ready state untouched.
    AdvertisementManager::Instance()->ShowRewardedVideoWithEvents({this, &FreeChest::OnRewardedVideoEnded}, "freeChest",
                                                                  "shopFreeChests", false, "");
}

void FreeChest::OnRewardedVideoEnded(bool success) {
    if (success) openChest();
}

void FreeChest::openChest() {
    // The new chest is saved before this one is shown, so that leaving during the opening cannot open it twice.
    record().isOpened = true;
    // Refresh() finds the mark just set, writes a new waiting chest into the slot and saves the
    // profile. From here on record() is that new chest, no longer the one being opened.
    FreeChestsHandler->Refresh();
    AnalyticsManager::SendEvent("shop_openedFreeChest", AnalyticsEventBuilder().AddParam("index", SlotIndex));
    TrophiesManager::AddListTrophyProgress(GameData::Instance()->getTrophies()->CollectSomethingTrophies, 1,
                                           {{"ITEM", "FREE_CHEST"}});
    // The list is replaced, not extended, so the panel is left with this one chest whatever it was
    // given before.
    ChestOpeningPanel->ChestsConfigs = {ChestConfig};
    ChestOpeningPanel->SendPurchaseAnalytics = false;
    ChestOpeningPanel->object().setActive(true);
}

}  // namespace corvane
