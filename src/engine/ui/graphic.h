#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

class UiPainter;

/// Something that fills a UI rectangle. Parents are drawn under their children, and earlier siblings under later ones.
/// As it stands it draws nothing and only catches taps.
class Graphic : public UiComponent, public Tintable {
public:
    static void describe(Type<Graphic>& type);

    Color color() const { return _color; }
    void setColor(Color value) { _color = value; }
    float alpha() const { return _color.a; }
    void setAlpha(float value) { _color.a = value; }

    Color tint() const override { return _color; }
    void setTint(Color value) override { _color = value; }

    /// Called only in frames that are drawn, so it must not change the game.
    virtual void draw(UiPainter&) {}

    /// Holds however transparent it is.
    bool blocksTaps = true;
    /// Gives another blend or a grey look. Each change of material costs a draw call.
    AssetRef<Material> material;

private:
    Color _color;
};

}  // namespace corvane
