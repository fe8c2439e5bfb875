#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace corvane {

/// The states, transitions and parameters that an `Animator` runs. docs/animation.md describes its file.
class AnimatorController : public Asset {
public:
    /// Every kind of parameter is kept as a number: flags and triggers are 0 or 1.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool holdsFor(float value) const;

        std::size_t parameter = 0;
        Test test = Test::Unequal;
        float operand = 0;
    };

    struct Transition {
        /// Empty stands for any state.
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        /// How many times the state's clip must have played first.
        float after = 0;
        float fadeSeconds = 0;
    };

    /// A clip of a state, and the values of the state's blend parameters at which it plays alone.
    struct Motion {
        const AnimationClip* clip = nullptr;
        Vec2 point;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;
        std::vector<std::size_t> blendParameters;
        float speed = 1;
    };

    /// Later layers override the bones that their clips drive. Each starts in its first state.
    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    const AssetRef<ClipSet>& clips() const { return clipSet; }
    const std::vector<Parameter>& parameters() const { return allParameters; }
    const std::vector<Layer>& layers() const { return allLayers; }

protected:
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;

private:
    Layer readLayer(std::string layerName, const DataNode& node) const;
    State readState(std::string stateName, const DataNode& node) const;
    Transition readTransition(const DataNode& node, const Layer& layer) const;
    Condition readCondition(const DataNode& node) const;

    AssetRef<ClipSet> clipSet;
    std::vector<Parameter> allParameters;
    std::vector<Layer> allLayers;
};

/// The place of the item of that name in a list of parameters, states or layers.
template <class Named>
std::optional<std::size_t> indexOfName(const std::vector<Named>& items, std::string_view name) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return index;
    }
    return std::nullopt;
}

}  // namespace corvane
