/*
 * Draws one scrolling row of text per entry in the hub's trophy dictionary, pairing the trophy's
 * target with its saved record. Nothing is cached between draws except the scroll position, so
 * each draw shows the hub's current values.
 */
#include "devtools/trophies/debug_trophy_room_display.h"

#include "engine/core/format.h"
#include "engine/render/debug_gui.h"
#include "engine/scene/describe.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr Rect kArea{16, 16, 720, 640};

}  // namespace

void DebugTrophyRoomDisplay::describe(Type<DebugTrophyRoomDisplay>&) {}

void DebugTrophyRoomDisplay::onDebugGui() {
    const Ref<GameData> hub = GameData::Instance();
    DebugGui gui;
    gui.fill(kArea);
    gui.beginScroll(kArea, scroll);
    int position = 1;
    for (const auto& [id, trophy] : hub->getTrophies()->TrophiesDictionary) {
        // Progress, the claim flag and the holder count come from this record, while the target
        // comes from the trophy itself.
        const SavedTrophyData record = hub->GetTrophiesData().valueOr(id);
        gui.label(formatText("{0}. {1}  {2}/{3}{4}  holders {5} ({6:N1}%)", position++, id, record.Progress,
                             trophy->TargetValueProgress, record.ReadyToClaim ? "  READY" : "",
                             record.SuccessfulPlayersAmount,
                             TrophiesManager::GetPercentageOfPlayersThatHaveTrophy(id)));
    }
    gui.endScroll();
}

}  // namespace corvane
