#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace corvane {

class HealthHandler;

CORVANE_ENUM(DecoType, DecoNone, DecoHaloween, DecoChristmas);

struct Decoration {
    static void describe(corvane::Type<Decoration>& type);

    DecoType Type = DecoType::DecoNone;
    Ref<SceneObject> HeadDecorationPrefab;
    Ref<SceneObject> ParticleDecorationPrefab;
    Vec3 HeadPivotOffset;
    float HeadScaleMultiplier = 1;
    Vec3 HeadAdditionalRotation;
};

/// Dresses the hero or his robot for the season. The head piece falls off when the hero dies.
class DecoHandler : public Component {
public:
    static void describe(Type<DecoHandler>& type);

    /// Every decorated character wears the same.
    static DecoType& currentType();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void changeDecoration(const std::string& argument);
    void redecorate();
    void wear(const Decoration& decoration);

    std::vector<Decoration> Decorations;
    /// When none is set, the head of the hero model below.
    Ref<SceneObject> HeadBone;

    Ref<SceneObject> runtimeHeadDeco;
    Ref<SceneObject> runtimeParticleDeco;
    Ref<HealthHandler> playerHealthHandler;
};

}  // namespace corvane
