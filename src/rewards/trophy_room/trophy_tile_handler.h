#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;
class Trophy;
class TrophyRoomPanelHandler;
class UiRect;

/// The drawn tile of one trophy in the trophy room: its name, description, progress, the share of players who hold
/// it, and its state. A few of these are lent to the places that are in view.
class TrophyTileHandler : public Component {
public:
    static void describe(Type<TrophyTileHandler>& type);

    static constexpr Color grayedOutColor{0.5f, 0.5f, 0.5f, 0.8f};
    static constexpr float kParkedAt = -10000;

    /// Redraws only when the trophy is another.
    void SetTrophy(const AssetRef<Trophy>& shown);
    const AssetRef<Trophy>& getTrophy() const { return trophy; }
    /// From the grid's top left corner, as the places.
    void SetLocalPosition(float x, float y);
    /// Out of sight, while no place has it, and with nothing to claim.
    void Park();
    void Refresh();
    void ClaimButtonPressed();
    void DisplayPercentageHint();
    /// The button inside the claim part.
    Ref<SceneObject> claimButton() const;

    /// Gets the tile's rectangle.
    Callback<Ref<UiRect>> PercentageHintClicked;

private:
    void onEnable() override;
    void onDisable() override;
    void onTrophyCompleted(const AssetRef<Trophy>&) { Refresh(); }

    void showState(bool isLocked, bool isReady, bool isFinished);
    void paint(bool isLocked, bool isFinished);

    Ref<Text> HeaderText, DescriptionText, ProgressText, PercentageOfPlayersText;
    Ref<Image> Icon, IconBackground, ProgressFill, LockedIcon, Header, Background, BgTriangle;
    std::vector<Ref<Image>> Frames;
    Ref<SceneObject> ProgressParent, ClaimParent, FinishParent, Glow;
    /// The background's, the triangle's and the frames'.
    std::vector<Color> ActiveColors, InactiveColors;

    AssetRef<Trophy> trophy;
};

/// One place of the trophy room's grid. It borrows a tile from the room while it is in view.
class TrophyTileContainer : public Component {
public:
    static void describe(Type<TrophyTileContainer>& type);

    Ref<TrophyTileHandler> GetTrophyTile() const { return trophyTile; }
    Ref<UiRect> rect() const;

    AssetRef<corvane::Trophy> Trophy;
    Ref<corvane::TrophyRoomPanelHandler> TrophyRoomPanelHandler;

private:
    void onEnable() override;
    void onDisable() override;

    Ref<TrophyTileHandler> trophyTile;
};

}  // namespace corvane
