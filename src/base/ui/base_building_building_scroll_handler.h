#pragma once

#include <string>
#include <vector>

#include "base/model/base_enums.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseBuildingInGameTutorial;
class BaseController;
class Text;

/// The sideways list of buildings that may stand on the selected empty slot. It is made afresh at every showing, so
/// prices and availability are those of that moment.
class BaseBuildingBuildingScrollHandler : public Component {
public:
    static void describe(Type<BaseBuildingBuildingScrollHandler>& type);

    void ShowBuildingList();
    void HideBuildingList();
    void RefreshBuildingsList();
    /// Builds the offered building of that type, after its missing crystals were bought.
    void AutoBuyBuildingClick(BaseBuildingType BuildingType);
    /// For the next showing only: a hint on one entry, and the others covered.
    void SetBuildingListHintOnBuilding(BaseBuildingType showHintOnBuildingType, const std::string& hintTextToShow);

    int GetSlotIndexSelectedByPlayer() const { return SlotIndexSelectedByPlayer; }

    Ref<corvane::BaseController> BaseController;
    Ref<BaseBuildingInGameTutorial> TutorialHandler;
    Ref<SceneObject> BuildingsScroll;
    Ref<SceneObject> BuildingsContainer;
    Ref<Text> BuildingsContainerNoElementsText;
    Ref<SceneObject> BuildingsContainerElementPrefab;
    std::vector<BaseBuildingType> BuildingsOrder;
    Ref<BaseBuildingInGameTutorial> BaseBuildingInGameTutorialRef;
    Ref<SceneObject> CloseButton;

private:
    /// The first entry's centre lies half an entry from the container's edge, each next one an entry further on, so
    /// positions count in fifths of an entry's width.
    static constexpr float kFirstEntryOffset = 2.5f;
    static constexpr float kEntryPitch = 5;
    /// Between two entries, in canvas units.
    static constexpr float kEntryGap = 24;

    void onEnable() override;
    void clearEntries();

    bool ShowHintOnBuilding = false;
    BaseBuildingType ShowHintOnBuildingType = BaseBuildingType::BUILDING_NONE;
    std::string HintTextToShow;
    int SlotIndexSelectedByPlayer = -1;
};

}  // namespace corvane
