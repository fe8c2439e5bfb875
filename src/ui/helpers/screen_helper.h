#pragma once

#include "engine/core/enum.h"
#include "engine/core/geometry.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace corvane {

/// The part of the screen that UI may use: all of it, measured again after the screen turns or the window is resized.
class ScreenHelper {
public:
    /// Whether UI must be fitted into a smaller safe area.
    static bool IsAnyAdjustmentNeeded();
    /// In pixels.
    static Rect SafeArea();

    static bool IsSafeAreaCached();
    static void CacheSafeArea();
    /// For a platform that reports insets by itself. This one reports them through the screen, so all four are 0.
    static void SafeAreaHelper_GetSafeAreaInsets(int& left, int& right, int& top, int& bottom);
};

/// How a rectangle makes room for the safe area along one axis. Strech: its edges go to those of the safe area.
/// ShrinkOneSide: the edge on its side of the screen comes in by that side's margin. ShrinkBothSides: both edges come
/// in. Move: it moves out of its side's margin, keeping its size.
CORVANE_ENUM(AdjustmentType, None, Strech, ShrinkOneSide, ShrinkBothSides, Move);

class UiRect;

/// Would fit its rectangle into a safe area smaller than the screen; since the screen helper reports none, it keeps
/// the rectangle's designed layout.
class SafeAreaAdjustor : public Component {
public:
    static void describe(Type<SafeAreaAdjustor>& type);

private:
    void onCreate() override;

    /// Both margins take the larger of the two.
    bool ForceYSymetricalAdjustment = false;
    AdjustmentType VerticalAdjustment = AdjustmentType::None;
    bool ForceXSymetricalAdjustment = false;
    AdjustmentType HorizontalAdjustment = AdjustmentType::None;
    Ref<UiRect> MyTransform;
};

}  // namespace corvane
