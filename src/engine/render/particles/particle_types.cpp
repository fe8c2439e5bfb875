#include "engine/render/particles/particle_types.h"

#include <cctype>

#include "engine/render/particles/particle_system.h"
#include "engine/scene/object_description.h"

namespace corvane {
namespace {

bool namesEmitter(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])); }

/// `effect:` is a map of emitters: the first sits on the object itself, the others on children of their names. Its
/// lower-case keys are settings for all of them.
DataNode expandEffect(const DataNode& effect) {
    DataNode shared = effect;
    std::erase_if(shared.entries(), [](const DataNode::Entry& entry) { return namesEmitter(entry.key); });

    DataNode object = DataNode::map();
    object.location = effect.location;
    for (const auto& [name, settings] : effect.entries()) {
        if (!namesEmitter(name) || settings.isNull()) continue;
        DataNode emitter = shared;
        emitter.merge(settings);
        if (object.find("ParticleSystem")) {
            // The first emitter switches off the whole effect; a child that did so itself would stay off on reuse.
            emitter.take("whenDone");
            object["children"].items().push_back(DataNode::map({{"name", name}, {"ParticleSystem", emitter}}));
        } else {
            object["ParticleSystem"] = emitter;
        }
    }
    if (!object.find("ParticleSystem")) effect.failExpecting("at least one emitter, such as 'Sparks: {burst: 8}'");
    return object;
}

}  // namespace

void registerParticleTypes() {
    registerTypes<ParticleSystem>();
    registerShorthand("effect", expandEffect);
}

}  // namespace corvane
