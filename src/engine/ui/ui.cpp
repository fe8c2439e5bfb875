/*
 * Answers questions about the whole UI by handing each to the part of the run state that knows:
 * canvases for hits, the pointer router for drag and event settings, the layout queue for pending
 * layouts, the font library for glyphs. The hit tests build on `objectAt`, which lets debug
 * controls hide the canvases beneath them.
 */
#include "engine/ui/ui.h"

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/ui/canvas_set.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text/font_library.h"

namespace corvane {

void Ui::settleLayout() { runState<LayoutQueue>().settle(); }

Ref<SceneObject> Ui::objectAt(Vec2 pixel) {
    if (DebugGui::covers(pixel)) return {};
    const Ref<Graphic> graphic = runState<CanvasSet>().graphicAt(pixel);
    return graphic ? &graphic->object() : nullptr;
}

Ref<SceneObject> Ui::tapTargetAt(Vec2 pixel) {
    const Ref<SceneObject> hit = objectAt(pixel);
    const Ref<SceneObject> handler = nearestHandler<PressHandler>(hit);
    return handler ? handler : hit;
}

// `objectAt` gives none both over empty screen and under a debug control, so the second test tells
// these apart.
bool Ui::isOverUi(Vec2 pixel) { return objectAt(pixel) || DebugGui::covers(pixel); }

bool Ui::isFingerOverUi(int finger) {
    const Touch* touch = Input::findTouch(finger);
    return touch && isOverUi(touch->position);
}

std::optional<Vec2> Ui::screenCentreOf(const SceneObject& object) {
    if (const Ref<Canvas> canvas = Canvas::rootOf(object)) {
        const Ref<UiRect> rect = object.find<UiRect>();
        // The position is the pivot, not the centre: a 100 by 40 rectangle with its pivot at (0,
        // 0) has its centre at (50, 20). An object without a rectangle uses its own origin.
        return canvas->worldToScreen(object.toWorld(Vec3::fromXY(rect ? rect->rect().center() : Vec2{})));
    }
    const Ref<Camera> camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->worldToScreenPoint(object.position());
    // A point behind the camera can still project to a plausible pixel, so the depth decides
    // whether there is an answer.
    return point.z > 0 ? std::optional(point.xy()) : std::nullopt;
}

float Ui::dragThreshold() { return runState<PointerRouter>().dragThreshold; }
void Ui::setDragThreshold(float pixels) { runState<PointerRouter>().dragThreshold = pixels; }

void Ui::setEventsEnabled(bool enabled) { runState<PointerRouter>().isEnabled = enabled; }
bool Ui::areEventsEnabled() { return runState<PointerRouter>().isEnabled; }

Event<const Text&>& Ui::textShown() { return runState<LayoutQueue>().textShown; }

bool Ui::hasGlyph(char32_t character) { return runState<FontLibrary>().faceFor(character, false).has_value(); }

void Ui::preferCjkForms(std::string_view region) { runState<FontLibrary>().preferCjk(region); }

}  // namespace corvane
