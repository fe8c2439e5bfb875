/*
 * Tries out each resource that the mounted content lists and gathers what fails into one report.
 * checkContent walks the paths, while checkResource picks the loader that fits the document and
 * lets its exceptions through, so a resource that fails ends only its own check.
 */
#include "engine/scene/content_check.h"

#include <algorithm>

#include "engine/data/codec.h"
#include "engine/data/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace corvane {
namespace {

void checkResource(const std::string& path) {
    DataNode reference = path;
    reference.location = SourceLocation::inFile(path);
    const DataNode* document = Content::find(path);

    if (path == "Layers") {
        // The index is dropped: the lookup is made for the layer table behind it, whose
        // constructor throws on a layer number out of range.
        Layers::indexOf("");
    } else if (path == "Theme" || path == "Palette") {
        if (const DataNode* colors = document->find("colors")) fromData<OrderedMap<std::string, Color>>(*colors);
    } else if (document && isSceneDocument(*document)) {
        Scenes::check(path);
    } else if (!document || !isTemplateDocument(*document)) {
        Resources::fromContent(reference, typeInfo<Asset>());
    } else if (document->find("abstract")) {
        expandTemplate(path);
    } else {
        objectFromContent(reference, nullptr);
    }
}

}  // namespace

ContentReport checkContent() {
    ContentReport report;
    for (const std::string& path : Content::list()) {
        ++report.resourceCount;
        try {
            checkResource(path);
        } catch (const std::exception& error) {
            // A DataError's text goes in as it is, so a fault met through several resources reads
            // the same and is listed once. Other errors get the path in front.
            const std::string message =
                dynamic_cast<const DataError*>(&error) ? error.what() : path + ": " + error.what();
            if (std::ranges::find(report.errors, message) == report.errors.end()) report.errors.push_back(message);
        }
    }
    for (const TypeInfo* type : Types::all()) {
        if (type->create && !Types::isUsedByContent(*type)) report.unusedTypes.push_back(type->name);
    }
    return report;
}

}  // namespace corvane
