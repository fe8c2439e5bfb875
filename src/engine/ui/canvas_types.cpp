/*
 * Registers the UI component types, from rectangles and canvases to controls and layouts, and ties
 * the shorthand "rect" to expandRect.
 */
#include "engine/ui/canvas_types.h"

#include "engine/scene/object_description.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/rect_shorthand.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace corvane {

void registerCanvasTypes() {
    registerTypes<UiRect, Canvas, CanvasGroup, ClipMask, CanvasModel, SafeArea>();
    registerTypes<Sprite, Image, RawImage, Starfield, Text>();
    registerTypes<Button, Toggle, Slider, InputField, ScrollView, KeyBinding>();
    // LayoutGroup and LineLayout are left out: they are bases that can't be created by themselves.
    registerTypes<RowLayout, ColumnLayout, GridLayout, LayoutItem, SizeFitter>();
    registerShorthand("rect", &expandRect);
}

}  // namespace corvane
