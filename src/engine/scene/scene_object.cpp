/*
 * Implements the tree of scene objects: lookup by name, tag and path, changes of parent and order,
 * poses, and destruction. Changes to names, parents and active state go through World, which holds
 * the shared labels and scene roots. World poses are computed on demand from the local pose and
 * the parent's; markMoved makes them stale down the tree. The setters for world position, rotation
 * and scale work by converting to local values.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/data/data_node.h"
#include "engine/scene/layers.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace corvane {
namespace {

// Compares from the last step upwards. Arm/Hand matches a Hand whose parent is Arm, at any depth.
// With /Arm/Hand the climb ends at /Arm, where the slash at 0 also demands that Arm has no parent.
bool pathEndsWith(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    if (slash == 0) return !object.parent();
    return object.parent() && pathEndsWith(*object.parent(), path.substr(0, slash));
}

// Only the last step of the path picks the list; callers still have to test the steps before it
// with pathEndsWith.
const detail::ListLink<SceneObject>* firstNamedLike(std::string_view path) {
    const detail::Label* label = world().existingLabel(path.substr(path.rfind('/') + 1));
    return label ? label->named.first : nullptr;
}

const detail::ListLink<SceneObject>* firstTagged(std::string_view tag) {
    const detail::Label* label = world().existingLabel(tag);
    return label ? label->tagged.first : nullptr;
}

/// A scale of zero has lost the value, so it gives zero.
Vec3 divided(const Vec3& value, const Vec3& scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

template <class T>
void destroyAfter(Ref<T> victim, float delay) {
    if (!victim) return;
    if (delay > 0) {
        runState<Scheduler>().callLater(victim, delay, -1, {victim, [victim] { world().destroyLater(*victim); }});
    } else {
        world().destroyLater(*victim);
    }
}

}  // namespace

Ref<SceneObject> SceneObject::create(std::string_view name, Ref<SceneObject> parent) {
    SceneObject& object = world().makeObject(world().label(name), parent ? *parent : *world().home);
    // makeObject leaves the object inactive, so this is what switches it on where its parents
    // allow it.
    world().refreshActive(object);
    return object;
}

Ref<SceneObject> SceneObject::findByName(std::string_view nameOrPath) {
    for (auto link = firstNamedLike(nameOrPath); link; link = link->next) {
        if (pathEndsWith(*link->item, nameOrPath)) return link->item;
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::findAllByName(std::string_view nameOrPath) {
    std::vector<Ref<SceneObject>> found;
    for (auto link = firstNamedLike(nameOrPath); link; link = link->next) {
        if (pathEndsWith(*link->item, nameOrPath)) found.emplace_back(link->item);
    }
    return found;
}

Ref<SceneObject> SceneObject::findByTag(std::string_view tag) {
    const auto link = firstTagged(tag);
    return link ? link->item : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::findAllByTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (auto link = firstTagged(tag); link; link = link->next) found.emplace_back(link->item);
    return found;
}

// rename sets name and tag together, so the one that stays the same is passed along.
void SceneObject::setName(std::string_view name) { world().rename(*this, world().label(name), tagLabel); }

std::string SceneObject::path() const {
    return parentObject && !parentObject->isSceneRoot() ? parentObject->path() + "/" + name() : name();
}

const std::string& SceneObject::tag() const {
    static const std::string none;
    return tagLabel ? tagLabel->text : none;
}

void SceneObject::setTag(std::string_view tag) {
    world().rename(*this, *nameLabel, tag.empty() ? nullptr : &world().label(tag));
}

void SceneObject::setLayer(int layer) {
    // Tested before the cast, which would turn 256 into layer 0.
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("There is no layer " + std::to_string(layer));
    if (std::exchange(layerIndex, static_cast<std::uint8_t>(layer)) != layer) markMoved();
}

void SceneObject::setActive(bool on) {
    if (std::exchange(activeSelf, on) != on) world().refreshActive(*this);
}

bool SceneObject::isTemplate() const { return &World::sceneRootOf(*this) == &world().templateRoot(); }

void SceneObject::keepAcrossScenes() {
    // Moves the whole tree that the object is in, not just the object.
    if (!isTemplate()) root().setParent(world().persistentRoot(), Keep::LocalPose);
}

SceneObject& SceneObject::root() { return parent() ? parentObject->root() : *this; }

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->isInside(ancestor));
}

// An empty parent means the root of the scene that the object is in. Nothing happens if the parent
// stays the same or if either side is being destroyed.
void SceneObject::setParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& target = parent ? *parent : World::sceneRootOf(*this);
    if (&target == parentObject || isBeingDestroyed || target.isBeingDestroyed) return;
    // Without this the tree would contain a loop, and climbs such as isInside would not end. It
    // also catches the object itself as target.
    if (target.isInside(*this)) throw std::logic_error("Cannot put " + path() + " inside itself");

    // Has to be read before reparent, after which the same local values give another world pose.
    const LocalPose before = keep == Keep::WorldPose ? LocalPose{position(), rotation(), worldScale()} : LocalPose{};
    SceneObject* const oldParent = this->parent().get();
    world().reparent(*this, target);
    if (keep == Keep::WorldPose) {
        setPosition(before.position);
        setRotation(before.rotation);
        // Comes after the rotation, because worldScale measures along the rotated axes.
        setWorldScale(before.scale);
    }
    if (const Ref<TreeListener> listener = find<TreeListener>()) listener->onReparented(oldParent, keep);
    // The new parent may be active where the old one was not, or the reverse.
    world().refreshActive(*this);
}

int SceneObject::siblingIndex() const {
    const std::vector<SceneObject*>& siblings = parentObject->childObjects;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = parentObject->childObjects;
    // Taken out first, so the index counts among the remaining siblings: in A, B, C, moving A to 2
    // gives B, C, A. An index below 0 means the front, and one past the end means the back.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (const Ref<TreeListener> listener = find<TreeListener>()) listener->onReordered();
}

Ref<SceneObject> SceneObject::findChild(std::string_view relativePath) const {
    // The path is used up, so this is the match. A scene root is not given out, but a path may
    // lead through it: from a topmost object, ".." alone finds nothing while "../Door" finds a
    // sibling.
    if (relativePath.empty()) return isSceneRoot() ? nullptr : const_cast<SceneObject*>(this);
    const std::size_t slash = relativePath.find('/');
    const std::string_view step = relativePath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : relativePath.substr(slash + 1);

    if (step == ".") return findChild(rest);
    if (step == "..") return parentObject ? parentObject->findChild(rest) : nullptr;
    Ref<SceneObject> found;
    // Tries the rest of the path from the objects that walk visits, inactive ones included.
    if (step == "**") {
        walk(Search::InactiveToo, [&](const SceneObject& object) { return bool(found = object.findChild(rest)); });
        return found;
    }
    for (const SceneObject* candidate : childObjects) {
        // Goes on to the next sibling of the same name if the rest fails. With two Arms of which
        // only the second has a Hand, Arm/Hand is still found.
        if (candidate->name() == step && (found = candidate->findChild(rest))) break;
    }
    return found;
}

// Lists each child before what is below it: Arm, Arm/Hand, Leg. ObjectBuilder offers these paths
// when an override matches nothing.
std::vector<std::string> SceneObject::descendantPaths(const std::string& prefix) const {
    std::vector<std::string> paths;
    for (const SceneObject* next : childObjects) {
        paths.push_back(prefix + next->name());
        std::ranges::move(next->descendantPaths(paths.back() + "/"), std::back_inserter(paths));
    }
    return paths;
}

void SceneObject::markMoved() {
    // If this pose is already stale, those below that depend on it are too, since refreshing one
    // refreshes its parents first. Listeners therefore hear of a move once until the pose is read
    // again.
    if (std::exchange(worldPoseIsStale, true)) return;
    if (hasMoveListeners) World::notifyMoved(*this);
    for (SceneObject* next : childObjects) next->markMoved();
}

void SceneObject::refreshWorldPose() const {
    cached = {Mat4::trs(local.position, local.rotation, local.scale), local.rotation};
    // A top-level object ignores its parent, so its local pose is its world pose.
    if (!isTopLevel) {
        const WorldPose& above = parentObject->worldPose();
        cached = {above.matrix * cached.matrix, above.rotation * local.rotation};
    }
    worldPoseIsStale = false;
}

// Measures each column of the matrix along the rotated axis and not by its length, which keeps the
// sign: an unrotated x scale of -2 gives the column (-2, 0, 0) and the result -2, where the length
// would be 2.
Vec3 SceneObject::worldScale() const {
    if (isTopLevel) return local.scale;
    const WorldPose& pose = worldPose();
    const Mat4& matrix = pose.matrix;
    return {dot(matrix.column(0), pose.rotation * Vec3::right()), dot(matrix.column(1), pose.rotation * Vec3::up()),
            dot(matrix.column(2), pose.rotation * Vec3::forward())};
}

// With a local scale of one, worldScale gives just what the parents contribute. Under a parent
// scaled by 2, asking for 6 measures 2 and sets 3.
void SceneObject::setWorldScale(const Vec3& scale) {
    setLocalScale(Vec3::one());
    setLocalScale(divided(scale, worldScale()));
}

void SceneObject::setRotation(const Quat& rotation) {
    setLocalRotation(isTopLevel ? rotation : (parentObject->rotation().inverse() * rotation).normalized());
}

void SceneObject::turnBy(const Vec3& eulerAngles) {
    // Multiplied on the right, this turns about the object's own axes; turnAbout multiplies on the
    // left and so turns about a world axis.
    setLocalRotation((local.rotation * Quat::euler(eulerAngles)).normalized());
}

void SceneObject::turnAbout(const Vec3& axis, float degrees) {
    setRotation((Quat::angleAxis(degrees, axis) * rotation()).normalized());
}

// Turns the offset and the object by the same angle, so the same side keeps facing the centre.
// Around the origin, 180 degrees about the up axis takes (1, 0, 0) to (-1, 0, 0).
void SceneObject::orbit(const Vec3& centre, const Vec3& axis, float degrees) {
    setPosition(centre + Quat::angleAxis(degrees, axis) * (position() - centre));
    turnAbout(axis, degrees);
}

void SceneObject::lookAlong(const Vec3& direction, const Vec3& up) {
    // A zero direction says nothing about where to look, so the rotation stays.
    if (direction.normalized() != Vec3()) setRotation(Quat::lookAlong(direction, up));
}

// Undoes the parents' poses first, then position, rotation and scale, the reverse of how the
// matrix applies them. At position 10 with scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::toLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = isTopLevel ? worldPoint : parentObject->toLocal(worldPoint);
    return divided(local.rotation.inverse() * (inParent - local.position), local.scale);
}

Ref<Component> SceneObject::add(const TypeInfo& type) { return world().addComponent(*this, type); }

// Calls the method on each component that has it and returns false if none does. With a null
// argument the method gets the value just as make created it.
bool SceneObject::callMethod(std::string_view name, const DataNode& argument) {
    bool isKnown = false;
    forEach<Component>([&](Component& component) {
        const MethodInfo* method = component.type().findMethod(name);
        if (!method) return;
        isKnown = true;
        const std::shared_ptr<void> value = method->argument ? method->argument->make() : nullptr;
        if (value && !argument.isNull()) method->argument->read(value.get(), argument, {.object = this});
        method->call(instanceOf(component), value.get());
    });
    return isKnown;
}

void destroy(Ref<SceneObject> object, float delay) { destroyAfter(object, delay); }

void destroy(Ref<Component> component, float delay) { destroyAfter(component, delay); }

// An empty Ref is ignored, so a caller may pass one whose object is already gone.
void destroyNow(Ref<SceneObject> object) {
    if (object) world().destroyNow(*object);
}

void destroyNow(Ref<Component> component) {
    if (component) world().destroyNow(*component);
}

}  // namespace corvane
