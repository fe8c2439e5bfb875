/*
 * Sorts the enabled canvases into sheets, draws them back to front into lists for the renderer,
 * and finds the graphic under a pixel by going through the same sheets front to back. A sheet is a
 * root canvas or a nested one with an order of its own; other nested canvases are drawn and tapped
 * as part of the sheet around them. Drawing and tapping share the rule for which children belong
 * to a sheet, so both see the same tree. `collect` runs the drawing: it fits, settles the layout,
 * then fills the lists, again if the atlas was full.
 */
#include "engine/ui/canvas_set.h"

#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/ui_painter.h"
#include "engine/ui/pointer_router.h"

namespace corvane {
namespace {

template <class T>
T* enabledOn(const SceneObject& object) {
    const Ref<T> found = object.find<T>();
    return found && found->isEnabled() ? found.get() : nullptr;
}

/// Whether a walk through a sheet goes into this child, which it does not when the child is a sheet of its own.
bool belongsToSheet(const SceneObject& child) {
    if (!child.isActiveSelf()) return false;
    const Ref<Canvas> canvas = child.find<Canvas>();
    // A nested canvas that is switched off hides everything below it, and one with an order is
    // left to its own sheet.
    return !canvas || (canvas->isEnabled() && !canvas->order);
}

/// What the canvas groups above an object do to it.
struct Inherited {
    // Starts at the parent, because the walks through a sheet apply the object's own group
    // themselves; counting it here would fade it twice. Two groups at 0.5 above the object give
    // 0.25.
    explicit Inherited(const SceneObject& object) {
        for (Ref<SceneObject> above = object.parent(); above; above = above->parent()) {
            if (const CanvasGroup* group = enabledOn<CanvasGroup>(*above)) {
                alpha *= group->alpha();
                blocksTaps &= group->blocksTaps;
            }
        }
    }

    float alpha = 1;
    bool blocksTaps = true;
};

// Takes the reverse of the drawing order: the last child first, and the object's own graphic after
// all children, since they are drawn over it. The checks at the top drop the whole branch. An
// object's own rectangle does not limit its children unless it has a mask.
Graphic* topmostAt(const SceneObject& object, Vec3 point) {
    if (const Ref<Canvas> canvas = object.find<Canvas>(); canvas && !canvas->takesTaps) return nullptr;
    if (const auto* group = enabledOn<CanvasGroup>(object); group && !group->blocksTaps) return nullptr;
    if (const auto* mask = enabledOn<ClipMask>(object); mask && !mask->uiRect().containsWorldPoint(point))
        return nullptr;

    const std::span<SceneObject* const> children = object.childrenInPlace();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Graphic* found = belongsToSheet(**child) ? topmostAt(**child, point) : nullptr) return found;
    }
    Graphic* graphic = enabledOn<Graphic>(object);
    return graphic && graphic->blocksTaps && graphic->uiRect().containsWorldPoint(point) ? graphic : nullptr;
}

/// Draws the tree of one sheet.
struct SheetDrawer {
    // The setting is a copy, so what a group, control or mask changes here reaches the objects
    // below but not the siblings.
    void draw(const SceneObject& object, UiPainter::Setting setting, bool drawsModels = false) const {
        if (const CanvasGroup* group = enabledOn<CanvasGroup>(object)) setting.shade.a *= group->alpha();
        if (const Control* control = enabledOn<Control>(object)) {
            setting.shade *= control->shade();
            // The depth is in canvas units and the offset in those of the list. At 0.75 pixels per
            // unit, a depth of 4 moves a button down 3 pixels on a screen sheet.
            setting.offset.y -= control->sinkDepth() * listUnitsPerCanvasUnit;
        }
        drawsModels |= enabledOn<CanvasModel>(object) != nullptr;
        if (drawsModels) drawRenderers(object, setting);

        // At zero alpha the graphic is skipped but the walk goes on, because renderers further
        // down must still be taken from the cameras.
        if (Graphic* graphic = enabledOn<Graphic>(object); graphic && setting.shade.a > 0) {
            painter.begin(worldToList * object.worldMatrix(), setting, graphic->material.get());
            graphic->guarded([&] { graphic->draw(painter); });
        }
        // Set after the object's own graphic is drawn, so a mask cuts what is below it but not its
        // own image. Nested masks leave only what they have in common.
        if (const ClipMask* mask = enabledOn<ClipMask>(object)) {
            const Rect window = boundsOf(mask->uiRect());
            setting.clip = setting.clip ? setting.clip->intersection(window) : window;
        }
        for (const SceneObject* child : object.childrenInPlace()) {
            if (belongsToSheet(*child)) draw(*child, setting, drawsModels);
        }
    }

    /// Also takes those of a faded-out group from the cameras, which would show them otherwise.
    void drawRenderers(const SceneObject& object, const UiPainter::Setting& setting) const {
        for (Component* component : object.componentsInPlace()) {
            const Ref<Renderer> renderer = Ref<Component>(component).as<Renderer>();
            if (!renderer) continue;
            // Comes before the check for being enabled, so one that is switched on later in the
            // frame is already off the cameras. `fillLists` gives it back before the next fill.
            renderer->setDrawnByCanvas(true);
            borrowed.push_back(renderer);
            if (renderer->isEnabled() && setting.shade.a > 0) painter.renderer(*renderer, setting.clip);
        }
    }

    // The upright box around the four corners. A turned mask therefore cuts to its bounding box
    // rather than to its slanted edges.
    Rect boundsOf(const UiRect& rect) const {
        Vec2 low{kInfinity, kInfinity};
        Vec2 high = -low;
        for (const Vec3& corner : rect.worldCorners()) {
            low = componentMin(low, worldToList.point(corner).xy());
            high = componentMax(high, worldToList.point(corner).xy());
        }
        return Rect::fromMinMax(low, high);
    }

    UiPainter& painter;
    Mat4 worldToList;
    float listUnitsPerCanvasUnit;
    std::vector<Ref<Renderer>>& borrowed;
};

}  // namespace

CanvasSet::CanvasSet() {
    runState<PointerRouter>();
    // The window is resized before the updates, and cameras move during them.
    for (const Phase phase : {Phase::Input, Phase::Effects}) Engine::onPhase(phase, {this, &CanvasSet::fitScreens});
    Graphics::get().collectCanvases.add(this, &CanvasSet::collect);
}

CanvasSet::~CanvasSet() = default;

void CanvasSet::fitScreens() {
    for (Canvas* canvas : canvases) canvas->fitScreen();
}

// World canvases come first, then those with a camera by its depth, then those drawn over
// everything. The order counts only between equal depths, so a high order cannot lift a canvas
// above a later camera.
std::pair<float, int> CanvasSet::Sheet::rank() const {
    const bool onScreen = root->space == CanvasSpace::screen;
    const float depth = !onScreen ? -kInfinity : root->camera ? root->camera->depth : kInfinity;
    return {depth, canvas->order.value_or(0)};
}

// Built anew at each call, so a change of order, camera or parent needs no notice. Equal ranks
// stay in the order of `canvases`, since each sheet goes in behind its equals. The result is valid
// until the next call.
const std::vector<CanvasSet::Sheet>& CanvasSet::sheetsBackToFront() {
    sheets.clear();
    for (const Canvas* canvas : canvases) {
        const Sheet sheet{canvas, Canvas::rootOf(canvas->object()).get()};
        if (!sheet.root || !sheet.root->isEnabled() || (sheet.root != canvas && !canvas->order)) continue;
        // Inserted in order, because a stable sort would allocate in every frame.
        sheets.insert(std::ranges::upper_bound(sheets, sheet.rank(), {}, &Sheet::rank), sheet);
    }
    return sheets;
}

Ref<Graphic> CanvasSet::graphicAt(Vec2 pixel) {
    const std::vector<Sheet>& sorted = sheetsBackToFront();
    for (auto sheet = sorted.rbegin(); sheet != sorted.rend(); ++sheet) {
        const SceneObject& top = sheet->canvas->object();
        const Ref<Camera>& camera = sheet->root->camera;
        // A canvas whose camera draws into a texture has no place on the screen to tap. Groups
        // above a lifted canvas are asked here, as the walk below begins at the canvas itself.
        if (!sheet->canvas->takesTaps || (camera && camera->targetTexture) || !Inherited(top).blocksTaps) continue;
        // The pixel is converted for each sheet, because each root has its own space. None means
        // that this sheet cannot be hit, and the search goes on behind it.
        const std::optional<Vec3> point = sheet->root->screenToWorld(pixel);
        if (Graphic* found = point ? topmostAt(top, *point) : nullptr) return found;
    }
    return {};
}

void CanvasSet::collect(CanvasLists& result) {
    // Sizes come first and the layout second, since drawing needs the rectangles that result from
    // both.
    fitScreens();
    runState<LayoutQueue>().settle();
    if (!atlas && !canvases.empty()) atlas = std::make_unique<Atlas>();

    std::size_t count = fillLists();
    // A full atlas means that the fill did not get all the room it wanted, so everything is drawn
    // again once room is made. The flag is false for the first attempt and true for later ones,
    // and the loop also ends when `makeRoom` returns false.
    for (bool wasFresh = false; atlas && atlas->isFull() && atlas->makeRoom(wasFresh); wasFresh = true) {
        count = fillLists();
    }
    // Handed over only after the last fill. The pointers lead to lists that the next fill clears
    // and uses again, and lists beyond the count are leftovers of fuller frames.
    for (std::size_t i = 0; i < count; ++i) result.push_back(&lists[i]);
}

std::size_t CanvasSet::fillLists() {
    // All renderers go back to the cameras first, and the walk takes again those that are still
    // below a CanvasModel. One that was destroyed meanwhile is skipped.
    for (const Ref<Renderer>& renderer : borrowedRenderers) {
        if (renderer) renderer->setDrawnByCanvas(false);
    }
    borrowedRenderers.clear();

    std::size_t count = 0;
    const Canvas* previousRoot = nullptr;
    for (const auto& [canvas, root] : sheetsBackToFront()) {
        const bool onScreen = root->space == CanvasSpace::screen;
        const Mat4 worldToList = onScreen ? root->worldToPixels() : root->object().worldMatrix().inverse();
        // Neighbouring sheets of one root share a list. If a sheet of another root at the same
        // depth sorts between them, the first root gets a second list, which keeps the drawing
        // order right.
        if (std::exchange(previousRoot, root) != root) {
            if (count == lists.size()) lists.emplace_back();
            CanvasDrawList& list = lists[count++];
            list.clear();
            list.space = onScreen ? CanvasDrawList::Space::Screen : CanvasDrawList::Space::World;
            list.toWorld = worldToList.inverse();
            list.worldToScreen = onScreen ? worldToList : Mat4::identity();
            list.camera = onScreen ? root->camera.get() : nullptr;
            list.layer = root->object().layer();
        }

        // The first sheet always opens a list, as no root equals null, so the count is at least 1
        // here. A sheet also implies a canvas, for which `collect` has made the atlas.
        UiPainter painter(lists[count - 1], *atlas, root->scaleFactor());
        UiPainter::Setting setting{.shade = Color::white().withAlpha(Inherited(canvas->object()).alpha)};
        // A lifted canvas starts from the whole screen, which is how it escapes the masks around
        // it. World sheets start without a clip.
        if (onScreen) setting.clip = Rect::fromMinMax({}, root->pixelSize());
        SheetDrawer{painter, worldToList, onScreen ? root->scaleFactor() : 1, borrowedRenderers}.draw(canvas->object(),
                                                                                                      setting);
    }
    return count;
}

}  // namespace corvane
