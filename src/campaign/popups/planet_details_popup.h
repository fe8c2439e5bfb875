#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class BossFightConfig;
class CheckInternetConnection;
class Hints3DPreview;
class MenuStateManager;
class Mission;
class MissionStarUIHandler;
class PlanetDetails3DPreview;
class Text;

/// The gate between the galaxy map and a mission: the planet, its stars, a hint or its boss, and the Play button.
class PlanetDetailsPopup : public Component {
public:
    static void describe(Type<PlanetDetailsPopup>& type);

    void SetMission(AssetRef<Mission> mission, int missionNumber, AssetRef<BossFightConfig> bossFightConfig);
    void ButtonPlayPressed() { tryToTransitionToGame(); }
    void ButtonClosePopupPressed() { object().setActive(false); }

private:
    void onEnable() override;
    void onDisable() override;

    void showHint();
    void tryToTransitionToGame();
    /// Shows the popup of whatever stands in the way.
    bool passesConnectionChecks();
    void retryCheckConnection() { start(retryShortly()); }
    Routine retryShortly();

    Ref<Text> HeaderText;
    std::vector<Ref<MissionStarUIHandler>> MissionStars;
    Ref<corvane::PlanetDetails3DPreview> PlanetDetails3DPreview;
    Ref<corvane::Hints3DPreview> Hints3DPreview;
    Ref<corvane::MenuStateManager> MenuStateManager;
    Ref<corvane::CheckInternetConnection> CheckInternetConnection;
    Ref<Text> HintHeaderText, HintDescriptionText;
    Ref<SceneObject> PlayButtonSprite;

    AssetRef<Mission> currentMission;
    int currentMissionNumber = 0;
    AssetRef<BossFightConfig> currentBossFightConfig;
    bool holdsBackKey = false;
};

}  // namespace corvane
