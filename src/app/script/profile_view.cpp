/*
 * Pairs PlayerData's type description with a bare pointer to the hub's record, without owning it.
 */
#include "app/script/profile_view.h"

#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {

ProfileView viewProfile() {
    const Ref<GameData> hub = GameData::Instance();
    return {&typeInfo<PlayerData>(), hub ? &hub->playerData() : nullptr};
}

}  // namespace corvane
