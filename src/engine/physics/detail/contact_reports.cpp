#include "engine/physics/detail/contact_reports.h"

#include <algorithm>

#include "engine/physics/detail/body.h"

namespace corvane::physics {
namespace {

constexpr std::array kTriggerHooks{Hooks::triggerEnter, Hooks::triggerStay, Hooks::triggerExit};
constexpr std::array kCollisionHooks{Hooks::collisionEnter, Hooks::collisionStay, Hooks::collisionExit};

SceneObject* carrierOf(const Fixture& fixture) {
    SceneObject* object = fixture.body ? &fixture.body->owner.object() : nullptr;
    return object == &fixture.owner.object() ? nullptr : object;
}

bool listens(const SceneObject* object, unsigned hooks) {
    return object && std::ranges::any_of(object->componentsInPlace(), [hooks](const Component* component) {
               return component->type().steps & hooks;
           });
}

bool listens(const Fixture& fixture, unsigned hooks) {
    return listens(&fixture.owner.object(), hooks) || listens(carrierOf(fixture), hooks);
}

/// The bits of `TypeInfo::steps` that a component has when it has a hook for the stage.
unsigned hooksFor(ContactStage stage, bool isTrigger) {
    const unsigned stayHook = isTrigger ? Hooks::kTriggerStay : Hooks::kCollisionStay;
    return stage == ContactStage::Stay ? stayHook : Hooks::kContacts;
}

}  // namespace

void ContactReports::add(ContactStage stage, const Fixture& first, const Fixture& second, const Gap& gap) {
    const bool isTrigger = first.isTrigger() || second.isTrigger();
    const unsigned hooks = hooksFor(stage, isTrigger);
    if (!listens(first, hooks) && !listens(second, hooks)) return;

    const auto side = [](const Fixture& fixture) { return Side{fixture.owner, carrierOf(fixture), fixture.life}; };
    reports.push_back({stage, isTrigger, {side(first), side(second)}, fromBullet(gap.point), fromBullet(gap.normal)});
}

void ContactReports::deliver() {
    for (const Report& report : reports) {
        if (!report.sides[0].isCurrent() || !report.sides[1].isCurrent()) continue;
        // Held plainly, so that a target still learns what hit it after that has destroyed itself.
        const std::array colliders{report.sides[0].collider.get(), report.sides[1].collider.get()};
        for (const int index : {0, 1}) {
            const Side& side = report.sides[index];
            const Collision collision{*colliders[1 - index], report.point, index == 0 ? report.normal : -report.normal};
            if (side.collider) tell(side.collider->object(), report, collision);
            if (side.carrier) tell(*side.carrier, report, collision);
        }
    }
    reports.clear();
}

// Only the components with a hook for the stage are called: the others' hooks do nothing, and most reports of a
// crowded fight would reach only those.
void ContactReports::tell(SceneObject& object, const Report& report, const Collision& collision) {
    const unsigned hooks = hooksFor(report.stage, report.isTrigger);
    if (!listens(&object, hooks)) return;
    const auto stage = static_cast<std::size_t>(report.stage);
    object.forEach<Component>([&](Component& component) {
        if (!object.isActive() || !(component.type().steps & hooks)) return;
        if (report.isTrigger) {
            (component.*kTriggerHooks[stage])(collision.other);
        } else {
            (component.*kCollisionHooks[stage])(collision);
        }
    });
}

}  // namespace corvane::physics
