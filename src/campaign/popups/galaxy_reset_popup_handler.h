#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// Tells a returning player that the campaign starts anew. However it is closed, it pays gems to make up for that.
class GalaxyResetPopupHandler : public Component {
public:
    static void describe(Type<GalaxyResetPopupHandler>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void close() { object().setActive(false); }

    int gemsToClaim = 100;
    Ref<Text> ClaimButtonText;
};

}  // namespace corvane
