#include "devtools/windows/debug_trophy_room_display.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophies/trophy.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// The table is laid out for a screen this wide, and scaled to others.
constexpr float kDesignWidth = 2048;
constexpr float kPadding = 100;
constexpr float kRowHeight = 50;
constexpr float kTextSize = 30;
constexpr float kProgressColumn = 900;
/// The table leaves out this many of an id's first characters, the length of the "TROPHY_" that trophy ids begin with.
constexpr std::size_t kIdPrefixLength = 7;
/// The table's backdrop is white in this tint, which darkens its text as well.
constexpr Color kTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color kCompleted{0, 0.7f, 0, 1};
constexpr Color kInk{0, 0, 0, 1};

}  // namespace

void DebugTrophyRoomDisplay::describe(Type<DebugTrophyRoomDisplay>& type) {
    DESCRIBE_STATE(type, scrollPosition, padding, chartSize, screenScale, textSize, labelSize, chartRect);
}

void DebugTrophyRoomDisplay::onCreate() {
    const Vec2 screen = Screen::size();
    screenScale = screen.x / kDesignWidth;
    padding = Vec2{kPadding, kPadding} * screenScale;
    chartSize = screen - padding * 2;
    textSize = roundToInt(kTextSize * screenScale);
    labelSize = {chartSize.x, kRowHeight * screenScale};
    chartRect = {padding.x / 2, padding.y / 2, chartSize.x + padding.x, chartSize.y + padding.y};
}

std::string DebugTrophyRoomDisplay::numberAndName(int row, const std::string& trophyId) {
    const std::string shortId = trophyId.size() > kIdPrefixLength ? trophyId.substr(kIdPrefixLength) : std::string();
    return formatText("{0,-4} {1,-40}", row + 1, shortId);
}

std::string DebugTrophyRoomDisplay::progressAndHolders(int progress, const Trophy& trophy, float holdersPercent) {
    return formatText("{0}/{1,-10}{2}% PLAYERS", progress, trophy.TargetValueProgress, holdersPercent);
}

Color DebugTrophyRoomDisplay::rowColor(const Trophy& trophy) {
    return kTint * (trophy.IsProgressCompleted() ? kCompleted : kInk);
}

void DebugTrophyRoomDisplay::onDebugGui() {
    const Ref<GameData> hub = GameData::Instance();
    const auto& trophies = hub->getTrophies()->TrophiesDictionary;

    DebugGui gui;
    gui.fontSize = static_cast<float>(textSize);
    gui.bold = true;
    gui.color = kTint;
    gui.fill(chartRect);
    // The content is no wider than the view, so the table scrolls up and down only.
    const float contentHeight = labelSize.y * static_cast<float>(trophies.size()) + 2 * padding.y;
    gui.beginScroll(chartRect, scrollPosition, {chartRect.x, contentHeight});
    int row = 0;
    for (const auto& [id, trophy] : trophies) {
        const float top = padding.y + labelSize.y * static_cast<float>(row);
        gui.color = rowColor(*trophy);
        gui.label({padding.x, top, labelSize.x, labelSize.y}, numberAndName(row, id), DebugGui::Align::MiddleLeft);
        gui.label({padding.x + kProgressColumn * screenScale, top, labelSize.x, labelSize.y},
                  progressAndHolders(hub->GetTrophyProgress(*trophy), *trophy,
                                     TrophiesManager::GetPercentageOfPlayersThatHaveTrophy(id)),
                  DebugGui::Align::MiddleLeft);
        ++row;
    }
    gui.endScroll();
}

}  // namespace corvane
