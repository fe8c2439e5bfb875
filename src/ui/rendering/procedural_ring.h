#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class LineRenderer;

/// A level circle of line around its parent, which follows its radius, colour and thickness as they change.
class ProceduralRing : public Component {
public:
    static void describe(Type<ProceduralRing>& type);

    static constexpr int outlineQuality = 48;

    /// For a tween to call.
    void updateRadius(float value) { Radius = value; }

    /// What the radius was designed against; the ring does not read it.
    float ReferenceRadius = 1;
    float Radius = 1;
    float Thickness = 0.1f;
    corvane::Color Color = corvane::Color::white();

private:
    void onStart() override;
    void onUpdate() override;
    void onEnable() override { showLine(true); }
    void onDisable() override { showLine(false); }
    void showLine(bool shown);
    void placePoints();

    Ref<LineRenderer> lineRenderer;
    float prevRadius = 0.1f;
};

}  // namespace corvane
