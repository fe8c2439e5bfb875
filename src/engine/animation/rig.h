#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace corvane {

class Anchored;
class SceneObject;
class Tintable;

/// The objects that one player animates, with their rest poses. A pose is built layer by layer from weighted clips and
/// then written out. What no clip drives is never touched, so the game can aim a turret that is also animated.
class Rig {
public:
    using Boundary = bool (*)(SceneObject&);

    /// Takes `root` and all below it, for the rest pose, once what it drove before is back at rest. Below an object for
    /// which `hasOwnPlayer` is true nothing is taken.
    void bind(SceneObject& root, Boundary hasOwnPlayer);
    bool isBound() const { return !joints.empty(); }

    /// Mixes a clip into the current layer, at `cycles` of its length. The clip must outlive the binding.
    void add(const AnimationClip& clip, float cycles, float weight);
    /// Lays the clips added since the last call over those before them, as far as their weights go.
    void closeLayer();
    /// Writes the pose to the objects. What was driven last time and is not now goes back to rest.
    void apply();

private:
    /// A name taken apart: "Rig:Leg2_L" has the stem "Leg" and is the second copy on the left.
    struct BoneName {
        std::string whole;
        std::string stem;
        int copy = 0;
        bool isLeft = false;
    };

    /// The weighted sum of one layer's clips.
    struct Mix {
        Vec3 move, scale;
        Vec4 turn;
        float moveWeight = 0, turnWeight = 0, scaleWeight = 0;
    };

    struct Joint {
        Ref<SceneObject> object;
        Ref<Anchored> anchored;
        Ref<Tintable> tintable;
        PoseOffset rest;
        PoseOffset pose;
        Mix mix;
        std::uint8_t driven = 0;
        std::uint8_t drivenBefore = 0;
    };

    struct Link {
        const ClipTrack* track;
        std::size_t joint;
        float phase;
        bool isMirrored;
    };

    struct Binding {
        const AnimationClip* clip;
        std::vector<Link> links;
    };

    static BoneName parseName(std::string_view name);
    static void write(Joint& joint);
    void addJoints(SceneObject& object, Boundary hasOwnPlayer);
    const std::vector<Link>& linksOf(const AnimationClip& clip);
    void link(const AnimationClip& clip, std::size_t joint, std::vector<Link>& links);

    std::vector<Joint> joints;
    std::vector<BoneName> names;
    std::vector<Binding> bindings;
    /// The joints that any clip so far has driven; the others cost nothing.
    std::vector<std::size_t> linkedJoints;
};

}  // namespace corvane
