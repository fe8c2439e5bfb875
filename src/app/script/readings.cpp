/*
 * Turns a reading's name into a value of the running game. `takeReading` chooses the source by the
 * name's prefix: the profile, the engine, a count of objects, or a named object. Fields and
 * transforms are first written out as data nodes, and `descend` then follows the remaining dotted
 * steps through that data. What is not there at present comes back as a `Reading` with its
 * `absence` filled in, while a field or engine value with an unknown name throws.
 */
#include "app/script/readings.h"

#include <span>

#include "app/script/profile_view.h"
#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/codec.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace corvane {
namespace {

using Steps = std::span<const std::string>;

constexpr std::string_view kProfile = "profile.";
constexpr std::string_view kCount = "count ";
constexpr std::string_view kEngine = "engine.";

Reading absent(std::string reason) { return {.absence = std::move(reason)}; }

/// A list is entered by position, by axis, or by the `id` of one of its records.
const DataNode* itemOf(const DataNode& list, const std::string& step) {
    // Only a step of one letter can be an axis: `y` gives 1. For other steps the result is `npos`,
    // which fails the size check below.
    const std::size_t axis = step.size() == 1 ? std::string_view("xyzw").find(step) : std::string_view::npos;
    // A number wins over an axis. A negative one becomes a huge index, fails the size check and
    // falls through to the search by `id`.
    const std::size_t index = parseInt(step) ? static_cast<std::size_t>(*parseInt(step)) : axis;
    if (index < list.items().size()) return &list.items()[index];
    for (const DataNode& item : list.items()) {
        if (item.find("id") && item.at("id").asText() == step) return &item;
    }
    return nullptr;
}

Reading descend(const DataNode& node, Steps steps) {
    if (steps.empty()) return {node};
    const std::string& step = steps.front();
    // Real content is tried before `count`, so a map with a key named `count` gives that key's
    // value and not its size.
    if (const DataNode* inner = node.isList() ? itemOf(node, step) : node.find(step)) {
        return descend(*inner, steps.subspan(1));
    }
    if (step == "count" && node.isList()) return {node.items().size()};
    if (step == "count" && node.isMap()) return {node.entries().size()};
    return absent("there is no '" + step + "' in " + node.toDisplayText());
}

// The first step names the field, and the rest lead into its written form. No step at all is an
// error, just like an unknown field.
Reading readField(const TypeInfo& type, const void* instance, Steps steps) {
    const FieldInfo* field = steps.empty() ? nullptr : type.findField(steps.front());
    if (!field)
        throw std::runtime_error(unknownName(type.name + " field", steps.empty() ? "" : steps[0], type.fieldNames()));
    Reading reading = descend(field->ops->write(field->in(instance)), steps.subspan(1));
    if (field->ops->enumNames) reading.names = &field->ops->enumNames();
    return reading;
}

// Needs at least one step. The transform's names are tested first, so they hide a component type
// of the same name.
Reading readObject(const SceneObject& object, Steps steps) {
    const std::string& part = steps.front();
    const Steps rest = steps.subspan(1);
    if (part == "position") return descend(toData(object.position()), rest);
    if (part == "turn") return descend(toData(object.rotation()), rest);
    if (part == "scale") return descend(toData(object.localScale()), rest);

    for (const Component* component : object.componentsInPlace()) {
        // `isA` lets a base type's name match too; the first matching component answers, and later
        // ones are not tried.
        if (!component->type().isA(part)) continue;
        // This is the component's own switch and not a described field, so it must be caught
        // before `readField`, which would look it up among the fields.
        if (rest.size() == 1 && rest.front() == "enabled") return {component->isEnabled()};
        return readField(component->type(), instanceOf(*component), rest);
    }
    return absent(object.path() + " has no " + part);
}

/// What the game has asked of the engine: the speed of its clock, its frame cap and the size it draws at.
Reading readEngine(std::string_view what) {
    if (what == "timeScale") return {Time::scale()};
    if (what == "frameCap") return {Time::frameCap()};
    if (what == "width") return {Screen::width()};
    if (what == "height") return {Screen::height()};
    throw std::runtime_error(unknownName("engine value", what, {"timeScale", "frameCap", "width", "height"}));
}

}  // namespace

bool isReadingName(const std::string& name) {
    return name.starts_with(kProfile) || name.starts_with(kCount) || name.starts_with(kEngine) || contains(name, ":");
}

Reading takeReading(const std::string& name) {
    // The prefixes are tested before the colon, so `count A:B` counts the objects named `A:B`.
    // Finding none is the value 0 and not an absence.
    if (name.starts_with(kCount)) return {SceneObject::findAllByName(name.substr(kCount.size())).size()};
    if (name.starts_with(kEngine)) return readEngine(std::string_view(name).substr(kEngine.size()));
    if (name.starts_with(kProfile)) {
        const ProfileView profile = viewProfile();
        if (!profile.record) return absent("there is no profile");
        return readField(*profile.type, profile.record, split(name.substr(kProfile.size()), '.'));
    }

    // The last colon divides the name, so `A:B:position` reads `position` of the object `A:B`.
    const std::size_t colon = name.rfind(':');
    const std::vector<std::string> steps = split(name.substr(colon + 1), '.');
    Reading reading = absent("no active object is named " + name.substr(0, colon));
    // Several objects may share the name. The first with a value ends the search; if none has one,
    // the reason given by the last object stays.
    for (const Ref<SceneObject>& object : SceneObject::findAllByName(name.substr(0, colon))) {
        reading = readObject(*object, steps);
        if (reading.absence.empty()) break;
    }
    return reading;
}

}  // namespace corvane
