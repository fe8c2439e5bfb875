#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/mat4.h"
#include "engine/core/quat.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "engine/data/type.h"
#include "engine/scene/active_list.h"

namespace corvane {

class Component;

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search goes into children that are switched off.
enum class Search { ActiveOnly, InactiveToo };

/// Implemented by components that depend on their object's place in the tree. They hear of it even while inactive.
class TreeListener {
public:
    /// `oldParent` is null for an object that had none.
    virtual void onReparented(SceneObject* oldParent, Keep keep) = 0;
    virtual void onReordered() = 0;

protected:
    ~TreeListener() = default;
};

/// A named thing in a scene: a pose, a place in a tree, and components. A template is a tree of these that lies
/// outside every scene and is never active.
///
/// Hold one by `Ref`. A plain reference is good until the end of the frame, even if the object is destroyed meanwhile.
/// The component look-ups are defined in component.h.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object, in the active scene unless it has a parent.
    static Ref<SceneObject> create(std::string_view name, Ref<SceneObject> parent = {});

    /// These see active objects only, and are cheap enough to poll. A name may be the end of a path:
    /// "Results/Continue".
    static Ref<SceneObject> findByName(std::string_view nameOrPath);
    static Ref<SceneObject> findByTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> findAllByName(std::string_view nameOrPath);
    static std::vector<Ref<SceneObject>> findAllByTag(std::string_view tag);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override = default;

    const std::string& name() const { return nameLabel->text; }
    void setName(std::string_view name);
    /// "Canvas/Results/Continue".
    std::string path() const;
    /// Empty when it has none.
    const std::string& tag() const;
    bool hasTag(std::string_view wanted) const { return tag() == wanted; }
    void setTag(std::string_view tag);
    int layer() const { return layerIndex; }
    /// Counts as a move, so that `onMoved` tells whoever caches the layer.
    void setLayer(int layer);

    /// Switched on, with all its ancestors, in a loaded scene.
    bool isActive() const { return active; }
    /// Its own switch, whatever its ancestors'.
    bool isActiveSelf() const { return activeSelf; }
    /// The components' `onCreate`, `onEnable` and `onDisable` run inside this call.
    void setActive(bool on);
    bool isTemplate() const;
    /// Makes the tree that this object is in survive scene loads.
    void keepAcrossScenes();

    // The tree.

    Ref<SceneObject> parent() const { return parentObject && !parentObject->isSceneRoot() ? parentObject : nullptr; }
    /// The topmost ancestor, or this.
    SceneObject& root();
    /// With no parent, the object becomes a root of the scene it is in.
    void setParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// Also true of the object itself.
    bool isInside(const SceneObject& ancestor) const;
    int childCount() const { return static_cast<int>(childObjects.size()); }
    /// Throws for an index out of range.
    SceneObject& child(int index) const { return *childObjects.at(static_cast<std::size_t>(index)); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> children() const { return {childObjects.begin(), childObjects.end()}; }
    /// The live list, for walks that change nothing.
    std::span<SceneObject* const> childrenInPlace() const { return childObjects; }
    int siblingIndex() const;
    /// Clamped to the range that exists.
    void setSiblingIndex(int index);
    void makeFirstSibling() { setSiblingIndex(0); }
    void makeLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }
    /// Follows names, active or not: "Body/Head", "../Sibling", or "**/Head" for any depth.
    Ref<SceneObject> findChild(std::string_view relativePath) const;
    /// The path from here of everything below, each after `prefix`.
    std::vector<std::string> descendantPaths(const std::string& prefix = {}) const;

    // The pose. Left-handed, y up, z forward, angles in degrees.

    const Vec3& localPosition() const { return local.position; }
    const Quat& localRotation() const { return local.rotation; }
    const Vec3& localScale() const { return local.scale; }
    Vec3 localEulerAngles() const { return local.rotation.eulerAngles(); }
    void setLocalPosition(const Vec3& position) { changePose(local.position, position); }
    void setLocalRotation(const Quat& rotation) { changePose(local.rotation, rotation); }
    void setLocalScale(const Vec3& scale) { changePose(local.scale, scale); }
    void setLocalEulerAngles(const Vec3& angles) { setLocalRotation(Quat::euler(angles)); }

    Vec3 position() const { return isTopLevel ? local.position : worldMatrix().translation(); }
    Quat rotation() const { return isTopLevel ? local.rotation : worldPose().rotation; }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    /// The scale along the object's own axes, with its ancestors' included.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void setPosition(const Vec3& position) {
        setLocalPosition(isTopLevel ? position : parentObject->toLocal(position));
    }
    void setRotation(const Quat& rotation);
    void setEulerAngles(const Vec3& angles) { setRotation(Quat::euler(angles)); }

    /// By an offset in world space.
    void moveBy(const Vec3& offset) { setPosition(position() + offset); }
    /// About the object's own axes.
    void turnBy(const Vec3& eulerAngles);
    /// Turns on the spot about an axis in world space.
    void turnAbout(const Vec3& axis, float degrees);
    void orbit(const Vec3& centre, const Vec3& axis, float degrees);
    /// A direction of zero changes nothing.
    void lookAlong(const Vec3& direction, const Vec3& up = Vec3::up());
    void lookAt(const Vec3& point, const Vec3& up = Vec3::up()) { lookAlong(point - position(), up); }

    Vec3 toWorld(const Vec3& localPoint) const { return worldMatrix().point(localPoint); }
    Vec3 toLocal(const Vec3& worldPoint) const;
    /// Directions turn, but neither move nor scale.
    Vec3 directionToWorld(const Vec3& direction) const { return rotation() * direction; }
    Vec3 directionToLocal(const Vec3& direction) const { return rotation().inverse() * direction; }
    /// Reading this re-arms `Component::onMoved`.
    const Mat4& worldMatrix() const { return worldPose().matrix; }

    // Components. `T` may be a base class or an interface; the first match wins.

    /// `onCreate` and `onEnable` run inside this call if the object is active.
    template <class T>
    Ref<T> add();
    Ref<Component> add(const TypeInfo& type);
    template <class T>
    Ref<T> findOrAdd();
    template <class T>
    Ref<T> find() const;
    template <class T>
    std::vector<Ref<T>> findAll() const;
    /// Depth first, starting with this object whether it is active or not.
    template <class T>
    Ref<T> findInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> findAllInChildren(Search search = Search::ActiveOnly) const;
    /// Upwards, starting with this object.
    template <class T>
    Ref<T> findInParents() const;
    /// The live list, for walks that change nothing.
    std::span<Component* const> componentsInPlace() const { return components; }

    /// Calls `action(T&)` on each component that is a `T`, enabled or not. The action may change or destroy anything,
    /// and what it throws is logged.
    template <class T, class Action>
    void forEach(Action action);
    /// Calls a described method on every component that has it, as animation events do; false when none has.
    bool callMethod(std::string_view name, const DataNode& argument);

private:
    friend class World;

    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::one();
    };
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
    };

    explicit SceneObject(detail::Label& name) : nameLabel(&name) {}

    /// Each scene keeps its top-level objects under one hidden object.
    bool isSceneRoot() const { return !parentObject; }

    template <class Part>
    void changePose(Part& part, const Part& value) {
        part = value;
        if (!worldPoseIsStale) markMoved();
    }
    void markMoved();
    const WorldPose& worldPose() const {
        if (worldPoseIsStale) refreshWorldPose();
        return cached;
    }
    void refreshWorldPose() const;
    void setWorldScale(const Vec3& scale);

    /// Stops when `visit` returns true.
    template <class Visit>
    bool walk(Search search, Visit&& visit) const {
        if (visit(*this)) return true;
        for (const SceneObject* next : childObjects) {
            if ((next->activeSelf || search == Search::InactiveToo) && next->walk(search, visit)) return true;
        }
        return false;
    }

    // What a moving object touches comes first, in one cache line.
    LocalPose local;
    /// When set, it is set in all descendants too.
    mutable bool worldPoseIsStale = true;
    bool isTopLevel = true;
    bool activeSelf = true;
    bool active = false;
    bool hasMoveListeners = false;
    bool isDoomed = false;
    bool isBeingDestroyed = false;
    std::uint8_t layerIndex = 0;

    SceneObject* parentObject = nullptr;
    std::vector<SceneObject*> childObjects;
    std::vector<Component*> components;
    mutable WorldPose cached;
    detail::Label* nameLabel;
    detail::Label* tagLabel = nullptr;
    detail::ListLink<SceneObject> nameLink;
    detail::ListLink<SceneObject> tagLink;
};

/// Destroys an object and all below it near the end of this frame, or after a delay in game time. Until then
/// look-ups still find it, but its components that have not started never will. None is ignored.
void destroy(Ref<SceneObject> object, float delay = 0);
void destroy(Ref<Component> component, float delay = 0);
/// Destroys inside the call. Safe in any callback, the victim's own included.
void destroyNow(Ref<SceneObject> object);
void destroyNow(Ref<Component> component);

}  // namespace corvane
