#pragma once

#include "engine/scene/component.h"

namespace corvane {

class BaseController;

/// The area around a base panel. Once the first visit is done it takes the taps around the panel, which close it;
/// during the visit taps go through to the base, where the tutorial leads the player from slot to slot.
class BaseBuildingPanelTapArea : public Component {
public:
    static void describe(Type<BaseBuildingPanelTapArea>& type);

private:
    void onEnable() override { follow(); }
    void onUpdate() override { follow(); }
    void follow();

    Ref<corvane::BaseController> BaseController;
};

}  // namespace corvane
