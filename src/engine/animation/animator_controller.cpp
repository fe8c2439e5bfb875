/*
 * Turns a data node into a state machine: a clip set, parameters, and layers of states joined by
 * transitions. Names in the data become indices during reading, so a list must be complete before
 * anything refers to it: clips and parameters before layers, and within a layer the states before
 * the transitions. States hold plain pointers into the clip set, which the controller keeps beside
 * them.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/data/codec.h"

namespace corvane {
namespace {

using Test = AnimatorController::Condition::Test;

constexpr float kDefaultFadeSeconds = 0.12f;
constexpr std::pair<std::string_view, Test> kTests[] = {
    {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

// Gives the index of the first item of that name. On a miss it gathers all the names for the
// message and fails instead of returning, so callers need no check of their own.
template <class Named>
std::size_t requireName(const std::vector<Named>& items, const std::string& name, const char* what,
                        const DataNode& where) {
    if (const auto index = indexOfName(items, name)) return *index;
    std::vector<std::string> names;
    for (const Named& item : items) names.push_back(item.name);
    where.fail(unknownName(what, name, names));
}

/// The items under a key that takes one value or a list of them.
DataNode::List oneOrMore(const DataNode& node, std::string_view key) {
    // A missing key gives an empty list, so callers loop without a test. A transition without
    // `from` thereby ends up open to any state.
    const DataNode* value = node.find(key);
    if (!value) return {};
    return value->isList() ? value->items() : DataNode::List{*value};
}

AnimatorController::Parameter readParameter(const std::string& name, const DataNode& node) {
    // `trigger` starts at 0, `2.5` at 2.5 and `true` at 1.
    if (node.asText() == "trigger") return {name, 0, true};
    return {name, node.isNumber() ? node.asFloat() : static_cast<float>(node.asBool())};
}

}  // namespace

// The comparison is exact, which suits flags and whole numbers. A damped value that has only come
// near 2 does not meet `== 2`.
bool AnimatorController::Condition::holdsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

void AnimatorController::read(const DataNode& node) {
    node.allowOnly({"clips", "parameters", "states", "transitions", "layers"});
    clipSet = fromData<AssetRef<ClipSet>>(node.at("clips"));
    // `readState` uses the set without testing it, so an empty reference has to stop here.
    if (!clipSet) node.at("clips").failExpecting("a set of clips");
    if (const DataNode* parameters = node.find("parameters")) {
        for (const auto& [key, value] : parameters->entries()) allParameters.push_back(readParameter(key, value));
    }
    // The top node doubles as the first layer, which puts "Base" at index 0. Its weight stays 1,
    // because `weight` is not among the keys allowed at the top.
    allLayers.push_back(readLayer("Base", node));
    if (const DataNode* layers = node.find("layers")) {
        for (const auto& [key, layer] : layers->entries()) {
            layer.allowOnly({"weight", "states", "transitions"});
            allLayers.push_back(readLayer(key, layer));
        }
    }
}

void AnimatorController::copyFrom(const Asset& original) {
    const auto& other = static_cast<const AnimatorController&>(original);
    // The copied states point at clips of this set, so the reference to it must come along.
    clipSet = other.clipSet;
    allParameters = other.allParameters;
    allLayers = other.allLayers;
}

AnimatorController::Layer AnimatorController::readLayer(std::string layerName, const DataNode& node) const {
    Layer layer{.name = std::move(layerName)};
    readIfGiven(node, "weight", layer.weight);
    const DataNode::Map& states = node.at("states").entries();
    // A layer starts in its first state, so it cannot do without one.
    if (states.empty()) node.at("states").failExpecting("at least one state");
    for (const auto& [key, state] : states) layer.states.push_back(readState(key, state));

    for (const DataNode& transition : oneOrMore(node, "transitions")) {
        layer.transitions.push_back(readTransition(transition, layer));
    }
    // Runs once all states are read, so `then` may name a later one; `layer.states` has the order
    // of the map, so the index serves both. With states `idle` and `jump`, `then: idle` on `jump`
    // gives from 1 to 0 after one full length of the clip, with the default fade.
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (const DataNode* next = states[index].value.find("then")) {
            const std::size_t to = requireName(layer.states, next->asText(), "state", *next);
            layer.transitions.push_back({.from = {index}, .to = to, .after = 1, .fadeSeconds = kDefaultFadeSeconds});
        }
    }
    return layer;
}

AnimatorController::State AnimatorController::readState(std::string stateName, const DataNode& node) const {
    State state{.name = std::move(stateName)};
    // A state written as plain text is just a clip's name, played at speed 1.
    if (node.isText()) {
        state.motions.push_back({&clipSet->namedBy(node)});
        return state;
    }
    node.allowOnly({"clip", "blend", "clips", "speed", "then"});
    readIfGiven(node, "speed", state.speed);
    if (const DataNode* clip = node.find("clip")) state.motions.push_back({&clipSet->namedBy(*clip)});
    for (const DataNode& parameter : oneOrMore(node, "blend")) {
        state.blendParameters.push_back(requireName(allParameters, parameter.asText(), "parameter", parameter));
    }
    // A motion's point has two coordinates, one for each blend parameter.
    if (state.blendParameters.size() > 2) node.at("blend").failExpecting("one or two parameters");
    if (state.blendParameters.empty()) return state;

    // Each key names a clip and its value is the clip's point: `walk: 0.5` gives (0.5, 0), while a
    // list gives both coordinates. The name borrows the location of the point, so that an unknown
    // clip is reported at its place in the data.
    for (const auto& [key, point] : node.at("clips").entries()) {
        DataNode clipName(key);
        clipName.location = point.location;
        state.motions.push_back(
            {&clipSet->namedBy(clipName), point.isList() ? fromData<Vec2>(point) : Vec2{point.asFloat(), 0}});
    }
    return state;
}

AnimatorController::Transition AnimatorController::readTransition(const DataNode& node, const Layer& layer) const {
    node.allowOnly({"from", "to", "when", "after", "fade"});
    Transition transition{.to = requireName(layer.states, node.at("to").asText(), "state", node),
                          .fadeSeconds = kDefaultFadeSeconds};
    for (const DataNode& from : oneOrMore(node, "from")) {
        transition.from.push_back(requireName(layer.states, from.asText(), "state", from));
    }
    for (const DataNode& condition : oneOrMore(node, "when")) transition.conditions.push_back(readCondition(condition));
    readIfGiven(node, "after", transition.after);
    readIfGiven(node, "fade", transition.fadeSeconds);
    return transition;
}

AnimatorController::Condition AnimatorController::readCondition(const DataNode& node) const {
    // Words are split at spaces, so the sign needs one on either side: `state==2` is a single word
    // and would be looked up as a parameter. `Jump` becomes `!= 0`, and `not IsWalking` becomes
    // `== 0`.
    const std::vector<std::string> words = split(node.asText(), ' ');
    const auto parameter = [&](const std::string& word) { return requireName(allParameters, word, "parameter", node); };
    if (words.size() == 1) return {parameter(words[0]), Test::Unequal, 0};
    if (words.size() == 2 && words[0] == "not") return {parameter(words[1]), Test::Equal, 0};
    // An operand that is no number, or a sign that is not in `kTests`, falls through to the
    // failure below.
    if (words.size() == 3 && DataNode(words[2]).isNumber()) {
        for (const auto& [sign, test] : kTests) {
            if (words[1] == sign) return {parameter(words[0]), test, DataNode(words[2]).asFloat()};
        }
    }
    node.failExpecting("a condition such as 'Jump', 'not IsWalking' or 'state == 2'");
}

}  // namespace corvane
