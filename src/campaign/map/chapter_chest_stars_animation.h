#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class ParticleSystem;

/// When shown, flies the stars that the last mission won into the star chest.
class ChapterChestStarsAnimation : public Component {
public:
    static void describe(Type<ChapterChestStarsAnimation>& type);

    Callback<> StarsAddingAnimEnded;

private:
    void onCreate() override { initialStarScale = StarsIcons.at(0)->localScale(); }
    void onEnable() override;

    Routine flyStars(int count);

    /// Each turns about the chest, and holds the icon of the same index.
    std::vector<Ref<SceneObject>> StarsParents;
    std::vector<Ref<SceneObject>> StarsIcons;
    Ref<SceneObject> Chest3D;
    Ref<ParticleSystem> ChestParticles;
    Ref<SceneObject> StarsAmountText;
    Vec3 initialStarScale;
};

}  // namespace corvane
