#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace corvane {

/// Gives materials a clock that runs on while the game is paused, as "_UnscaledTime": (t / 20, t, 2t, 3t) in real
/// seconds since launch.
class UnscaledTimeShaderHelper : public Component {
public:
    static void describe(Type<UnscaledTimeShaderHelper>& type);

    std::vector<AssetRef<Material>> materials;

private:
    void onUpdate() override;
};

}  // namespace corvane
