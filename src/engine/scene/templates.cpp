/*
 * Builds a template on first request, keeps it in a library by path beneath the inactive template
 * root, and makes copies of it or of live objects. References in content go one of two ways: a
 * relative or absolute path is searched from the referring object, and other text is taken as a
 * template's path. Building can recurse, since reading one template's fields may ask for another.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/core/suggestion.h"
#include "engine/data/codec.h"
#include "engine/data/content.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_description.h"
#include "engine/scene/world.h"

namespace corvane {
namespace {

struct TemplateLibrary {
    StringMap<Ref<SceneObject>> byPath;
};

Ref<SceneObject> buildTemplate(std::string_view path) {
    auto& library = runState<TemplateLibrary>().byPath;
    // An entry whose object has since been destroyed counts as missing, and the template is built
    // again.
    if (const auto found = library.find(path); found != library.end() && found->second) return found->second;
    const DataNode* document = Content::find(path);
    if (!document || !isTemplateDocument(*document)) return {};

    ObjectBuilder builder;
    SceneObject& root = builder.build(expandTemplate(path), world().templateRoot());
    // Listed before its fields are read, so that templates may refer to each other.
    library[std::string(path)] = root;
    builder.readFields();
    return root;
}

/// The references that begin like `path` and lead somewhere.
std::vector<std::string> referencesNear(std::string_view path, SceneObject& start) {
    // For "../../Bone" the loop leaves the prefix "../../" and `top` two levels up, so the
    // suggestions are spelled the way the reference was.
    std::string prefix = path.starts_with('/') ? "/" : path.starts_with("..") ? "" : "./";
    const SceneObject* top = &start;
    for (; path.starts_with("../"); path.remove_prefix(3), prefix += "../") {
        top = top->parent() ? top->parent().get() : top->isTemplate() ? top : &World::sceneRootOf(*top);
    }
    return top->descendantPaths(prefix);
}

Ref<SceneObject> objectAtPath(const DataNode& reference, SceneObject& from) {
    const std::string path = reference.asText();
    const bool isAbsolute = path.starts_with('/');
    if (isAbsolute && from.isTemplate()) reference.fail("a template cannot refer to '" + path + "' in a scene");

    SceneObject& start = isAbsolute ? World::sceneRootOf(from) : from;
    const Ref<SceneObject> found = start.findChild(std::string_view(path).substr(isAbsolute ? 1 : 0));
    // A template may refer only to its own tree, so a path that climbs out of it counts as not
    // found.
    if (!found || (from.isTemplate() && !found->isInside(from.root()))) {
        reference.fail(unknownName("object", path, referencesNear(path, start)));
    }
    return found;
}

SceneObject& copyUnder(const SceneObject& original, Ref<SceneObject> parent) {
    return world().copyTree(original, parent ? *parent : *world().home);
}

}  // namespace

Ref<SceneObject> loadTemplate(std::string_view path) {
    if (path.empty()) return {};
    try {
        return buildTemplate(path);
    } catch (const DataError& error) {
        Log::error(error.what());
        return {};
    }
}

Ref<SceneObject> instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    SceneObject& copy = copyUnder(*original, parent);
    world().refreshActive(copy);
    return copy;
}

Ref<SceneObject> instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent) {
    SceneObject& copy = copyUnder(*original, parent);
    // The pose is set before activation, so `onCreate` and `onEnable` already see the final place.
    copy.setPosition(position);
    copy.setRotation(rotation);
    world().refreshActive(copy);
    return copy;
}

Ref<SceneObject> objectFromContent(const DataNode& reference, SceneObject* from) {
    if (meansNone(reference)) return {};
    const std::string path = reference.asText();
    // Without a `from` there is nothing to search, and even such text is tried as a template's
    // path.
    if (from && (path.starts_with('.') || path.starts_with('/'))) return objectAtPath(reference, *from);

    Content::referencedBy(reference);
    // Not `loadTemplate`, which would log a `DataError` and return none; here the error has to
    // reach the caller.
    const Ref<SceneObject> found = buildTemplate(path);
    if (!found) reference.failExpecting("the path of a template");
    return found;
}

}  // namespace corvane
