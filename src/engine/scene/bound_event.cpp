/*
 * Reads the calls that content binds to an event, and makes them when the event fires. read()
 * resolves each entry at once to a target, a method and perhaps a fixed argument, so mistakes in
 * names or arguments surface on loading and not in play. remap() then points a copied object's
 * calls at the copies, and run() goes through them in the order of the content.
 */
#include "engine/scene/bound_event.h"

#include "engine/core/suggestion.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

const MethodInfo& setActiveMethod() {
    static const MethodInfo method = detail::describeMethod<SceneObject, &SceneObject::setActive>("setActive");
    return method;
}

// One shared instance, as run() recognizes this method by its address.
const MethodInfo& setEnabledMethod() {
    static const MethodInfo method = detail::describeMethod<Component, &Component::setEnabled>("setEnabled");
    return method;
}

/// Finds "Type.method" on an object. The type may be a base class of the component.
std::pair<Ref<Tracked>, const MethodInfo*> findMethod(SceneObject& object, const DataNode& call) {
    const std::string text = call.asText();
    if (text == setActiveMethod().name) return {object, &setActiveMethod()};

    // Without a dot, npos + 1 wraps to 0, so the whole text serves as both type and method name.
    const std::size_t dot = text.find('.');
    const std::string methodName = text.substr(dot + 1);
    // Gathered only for the error message at the end.
    std::vector<std::string> known{std::string(setActiveMethod().name)};
    for (Component* component : object.componentsInPlace()) {
        if (component->type().isA(text.substr(0, dot))) {
            if (methodName == setEnabledMethod().name) return {component, &setEnabledMethod()};
            // A component that fits the type but lacks the method doesn't end the search; a later
            // one may have it.
            if (const MethodInfo* method = component->type().findMethod(methodName)) return {component, method};
        }
        for (const std::string& name : component->type().methodNames())
            known.push_back(component->type().name + "." + name);
    }
    call.fail(unknownName("method of " + object.name(), text, known));
}

}  // namespace

BoundCalls::Call BoundCalls::readCall(const DataNode& node, const ReadContext& context, const ValueOps* eventValue) {
    node.allowOnly({"target", "call", "with"});
    const DataNode* targetPath = node.find("target");
    const Ref<SceneObject> object = targetPath ? objectFromContent(*targetPath, context.object) : context.object;
    if (!object) node.fail("a bound call needs a 'target'");

    Call call;
    std::tie(call.target, call.method) = findMethod(*object, node.at("call"));
    const ValueOps* argument = call.method->argument;
    if (const DataNode* with = node.find("with")) {
        if (!argument) with->fail("this method takes no argument");
        call.argument = argument->make();
        // An argument read here is used at every run. If `with` is missing, `argument` stays null
        // and run() passes the event's value, which is allowed only when both share the same
        // ValueOps. An event carrying a bool can thus drive setActive directly.
        argument->read(call.argument.get(), *with, context);
    } else if (argument && argument != eventValue) {
        node.fail("this method needs an argument: add 'with'");
    }
    return call;
}

void BoundCalls::read(const DataNode& node, const ReadContext& context, const ValueOps* eventValue) {
    calls.clear();
    // A single call may stand without a list around it.
    if (node.isMap()) return calls.push_back(readCall(node, context, eventValue));
    for (const DataNode& item : node.items()) calls.push_back(readCall(item, context, eventValue));
}

DataNode BoundCalls::write() const {
    DataNode names = DataNode::list();
    for (const Call& call : calls) names.items().emplace_back(call.method->name);
    return names;
}

void BoundCalls::remap(const CopyMap& copies) {
    for (Call& call : calls) {
        // Targets outside the copied objects have no copy and stay as they are.
        if (Tracked* copy = copies.copyOf(call.target.handle())) call.target = copy;
        if (!call.argument) continue;
        // The copied Call still shares its argument with the original. A fresh one is made before
        // copying, or remapping would change the original's argument too.
        const std::shared_ptr<void> original = std::exchange(call.argument, call.method->argument->make());
        call.method->argument->copy(call.argument.get(), original.get(), copies);
    }
}

void BoundCalls::run(const void* eventValue) const {
    for (const Call& call : calls) {
        // The target may have been destroyed since it was bound.
        if (!call.target) continue;
        // The pointer loses its type on the way to the method, so it must already be the address
        // that the method expects. setEnabled is described on Component and needs that base part,
        // whatever the component's own type.
        void* self = call.method == &setEnabledMethod() ? call.target.as<Component>().get() : instanceOf(*call.target);
        call.method->call(self, call.argument ? call.argument.get() : eventValue);
    }
}

}  // namespace corvane
