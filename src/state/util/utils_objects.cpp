/*
 * Holds the scene side of `Utils`: it finds, tags, hides and re-materials objects in a tree, adds
 * sound sources, runs component set-up and fits the drag threshold to the screen. The two
 * recursive searches by name and tag share one helper that takes a test, and the material setters
 * share one that handles a single graphic type per call. `SetActiveAfterDelay` is the one routine
 * here and acts only after its wait.
 */
#include "combat/camera/camera_main.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "state/util/scene_object_extension.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kDragPixelsPerInchOfWidth = 5;
constexpr float kLeastDragPixels = 5;

// Tests a child, then everything below it, and only then the next sibling; the first match ends
// the search. `FindDeepChild` compares all direct children first, so where a name occurs twice the
// two can give different objects.
template <class Test>
Ref<SceneObject> findDescendant(const SceneObject& parent, const Test& matches) {
    for (SceneObject* child : parent.childrenInPlace()) {
        if (matches(*child)) return child;
        if (const Ref<SceneObject> found = findDescendant(*child, matches)) return found;
    }
    return {};
}

template <class T>
void setMaterialOfAll(const SceneObject& root, const AssetRef<Material>& material) {
    for (const Ref<T>& graphic : root.findAllInChildren<T>(Search::InactiveToo)) graphic->material = material;
}

}  // namespace

bool Utils::isWorldPointOnScreen(Vec3 point) {
    // Needs a main camera to be present. A point exactly on the edge of the screen still counts as
    // on it.
    const Vec3 pixel = CameraMain::main()->worldToScreenPoint(point);
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= Screen::size().x && pixel.y <= Screen::size().y;
}

void Utils::setTag(SceneObject& go, std::string_view tag) {
    go.setTag(tag);
    for (SceneObject* child : go.childrenInPlace()) setTag(*child, tag);
}

void Utils::SetLayer(SceneObject& go, int layer) { SceneObjectExtension::SetLayerRecursively(go, layer); }

Ref<Canvas> Utils::findParentCanvas(const SceneObject& obj) { return obj.findInParents<Canvas>(); }

Ref<SceneObject> Utils::findSceneObjectRecursively(Ref<SceneObject> parent, std::string_view name) {
    return parent ? findDescendant(*parent, [&](const SceneObject& child) { return child.name() == name; }) : nullptr;
}

Ref<SceneObject> Utils::findSceneObjectWithTagRecursively(Ref<SceneObject> parent, std::string_view tag) {
    return parent ? findDescendant(*parent, [&](const SceneObject& child) { return child.hasTag(tag); }) : nullptr;
}

Ref<SceneObject> Utils::FindClosestObjectWithTag(Vec3 position, std::string_view tag) {
    return closest(SceneObject::findAllByTag(tag), position,
                   [](const SceneObject& object) { return object.position(); });
}

void Utils::RemoveChildren(SceneObject& go) {
    for (const Ref<SceneObject>& child : go.children()) destroy(child);
}

void Utils::HideChildrenByName(SceneObject& go, std::string_view name) {
    for (const Ref<SceneObject>& child : go.children()) {
        // The descendants of a match keep their own active flags, so showing the match again
        // brings them back as they were.
        if (child->name() == name) {
            child->setActive(false);
        } else {
            HideChildrenByName(*child, name);
        }
    }
}

void Utils::SetUIMaterial(SceneObject& go, const AssetRef<Material>& material) {
    SetUIMaterial(go, material, material);
}

void Utils::SetUIMaterial(SceneObject& go, const AssetRef<Material>& material, const AssetRef<Material>& textMaterial) {
    setMaterialOfAll<Image>(go, material);
    setMaterialOfAll<RawImage>(go, material);
    setMaterialOfAll<Text>(go, textMaterial);
}

// Every call adds a further source, so calling it twice on one object leaves two there.
Ref<SoundSource> Utils::add2DAudioSource(SceneObject& obj, AssetRef<MixerGroup> group, AssetRef<SoundClip> clip,
                                         bool looped) {
    const Ref<SoundSource> source = obj.add<SoundSource>();
    source->group = std::move(group);
    source->clip = std::move(clip);
    source->loop = looped;
    return source;
}

// The object's own parts come first, so the `Init` of a child may build on them. Grandchildren are
// not reached; a part that has some must set them up itself.
void Utils::Initialize(SceneObject& gameObject) {
    gameObject.forEach<IInitializable>([](IInitializable& part) { part.Init(); });
    for (const Ref<SceneObject>& child : gameObject.children()) {
        if (const Ref<IInitializable> part = child->find<IInitializable>()) part->Init();
    }
}

Routine Utils::SetActiveAfterDelay(Ref<SceneObject> obj, float delay, bool value) {
    co_await seconds(delay);
    // The object may be gone once the wait is over, hence the check.
    if (obj) obj->setActive(value);
}

void Utils::FixTapSwipeProblem() {
    // The threshold grows with the physical width: 1200 pixels at 400 dots per inch are 3 inches
    // and give 15 pixels. Below one inch the least value of 5 applies.
    const float inches = Screen::size().x / Screen::dpi();
    Ui::setDragThreshold(std::max(kLeastDragPixels, roundHalfEven(inches * kDragPixelsPerInchOfWidth)));
}

}  // namespace corvane
