#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class ChestOpeningPanelHandler;
class TokenCurrencyChest;

/// Announces the generated chapters after the last designed planet, and then hands out a chest. Switch it on to show
/// it.
class EndlessModePopupHandler : public Component {
public:
    static void describe(Type<EndlessModePopupHandler>& type);

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

    void close() { object().setActive(false); }

    std::string endlessModePopupPrefabPath;
    Ref<ChestOpeningPanelHandler> chestOpeningPanel;
    /// Optional.
    AssetRef<TokenCurrencyChest> rewardChest;
    Ref<SceneObject> popup;
};

}  // namespace corvane
