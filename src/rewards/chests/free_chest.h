#pragma once

#include <cstdint>
#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class ChestOpeningPanelHandler;
class FreeChestsHandler;
class Renderer;
class Text;
class TokenCurrencyChest;
struct FreeChestData;

/// One slot of the free chests: it counts down while its chest waits, and opens it with a tap, or after a video where
/// the slot asks for one.
class FreeChest : public Component {
public:
    static void describe(Type<FreeChest>& type);

    /// Shows the profile's record of that slot.
    void bind(int slotIndex);
    bool isBound() const { return _isBound; }
    void OnClick();
    void OnRewardedVideoEnded(bool success);
    /// Hours are not limited to two digits.
    static std::string FormatCountDown(std::int64_t seconds);

    /// Whether opening takes a video. The remote value replaces the designer's.
    bool WatchAd = false;

private:
    void onCreate() override;
    void onEnable() override;

    FreeChestData& record() const;
    void readWatchAd();
    void openChest();
    void updateApperance();
    Routine keepAppearanceCurrent();

    Ref<FreeChestsHandler> FreeChestsHandler;
    int SlotIndex = 0;
    AssetRef<TokenCurrencyChest> ChestConfig;
    Ref<ChestOpeningPanelHandler> ChestOpeningPanel;
    Ref<Renderer> MeshRenderer;
    Ref<Text> TopText, BottomText;
    Ref<SceneObject> WatchAdIcon;
    /// Keeps the waiting look.
    bool IsOpening = false;

    std::string _availableS, _readyS, _tapToOpenS, _watchAdS;
    bool _isBound = false;
};

}  // namespace corvane
