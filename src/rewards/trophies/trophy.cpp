/*
 * Describes the trophy assets, prepares them on load and answers whether a trophy is locked,
 * completed or ready to claim. The assets hold no player state: those answers are read from
 * GameData at each call, by Id or by Tier. A tier also takes its token amounts from remote config
 * whenever the active scene changes.
 */
#include "rewards/trophies/trophy.h"

#include <stdexcept>

#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/asset_id.h"
#include "state/game_data.h"

namespace corvane {

void TrophyCondition::describe(Type<TrophyCondition>& type) { DESCRIBE_FIELDS(type, ConditionName, ConditionValue); }

void TrophyTier::describe(Type<TrophyTier>& type) {
    DESCRIBE_FIELDS(type, ClaimedEmblemSprite, UnclaimedEmblemSprite, NameId, TextColor, HeaderColor, TokensRewarded,
                    TokensRewardedSecret);
}

void TrophyTier::onLoad() { Scenes::activeChanged().add(this, &TrophyTier::updateVariables); }

void TrophyTier::updateVariables() {
    // The amount held now is passed as the fallback, so after one remote value that value, not the
    // asset's, is the next fallback.
    TokensRewarded = RemoteConfigManager::GetNonNegativeResourceAttribute("TrophyRoomRewards",
                                                                          name() + "TokensRewarded", TokensRewarded);
    TokensRewardedSecret = RemoteConfigManager::GetNonNegativeResourceAttribute(
        "TrophyRoomRewards", name() + "TokensRewardedSecret", TokensRewardedSecret);
}

void Trophy::describe(Type<Trophy>& type) {
    DESCRIBE_FIELDS(type, TargetValueProgress, Icon, Tier, AmountOfTrophiesToUnlock, Legacy, isDailyTask, Conditions);
    DESCRIBE_STATE(type, Id);
}

void Trophy::initialize() {
    // Refused at load, because later code follows Tier without testing it.
    if (!Tier) throw std::runtime_error("a trophy needs a Tier");
    Id = idFromAssetName(name());
    DescriptionId = Id + "_DESC";
}

// Compares with the claimed trophies of the same tier. With 3 needed, 2 claims leave it locked and
// the third opens it.
bool Trophy::IsLocked() const {
    return GameData::Instance()->FinishedTrophiesAmount.valueOr(Tier) < AmountOfTrophiesToUnlock;
}

bool Trophy::IsProgressCompleted() const {
    return GameData::Instance()->GetTrophyProgress(*this) >= TargetValueProgress;
}

bool Trophy::IsReadyToClaim() const { return GameData::Instance()->GetTrophiesData().valueOr(Id).ReadyToClaim; }

}  // namespace corvane
