#include "ui/rendering/rendered_to_texture_object_handler.h"

#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/template_load.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {

void RenderedToTextureObjectHandler::describe(Type<RenderedToTextureObjectHandler>& type) {
    DESCRIBE_FIELDS(type, RenderedObjectsParent, RenderedObjectPosition, TargetRawImage, DestroyRenderedObjectOnDisable,
                    IsOnPopup, ForcedRenderTexture);
    DESCRIBE_METHODS(type, ShowOfferObject, Show);
}

void RenderedToTextureObjectHandler::ShowOfferObject(const std::string& name) {
    if (name.empty()) return;
    ObjectPathToLoad = name;
    if (object().isActive() && renderedObject) dropModel();
    Show();
}

void RenderedToTextureObjectHandler::Show() {
    // A folder is no model: with no name there is nothing to load.
    if (loadAssetRoutine || ObjectPathToLoad.empty()) return;
    currentlyRenderedObjectPath = ObjectPathToLoad;
    setActiveIfAny(TargetRawImage, false);
    // On the game's own object, so that a handler hidden meanwhile still gets its model.
    loadAssetRoutine = GameData::Instance()->start(loadRoutine(ObjectPathToLoad));
}

void RenderedToTextureObjectHandler::HideOfferObject() {
    ObjectPathToLoad.clear();
    if (renderedObject) dropModel();
    currentlyRenderedObjectPath.clear();
    setActiveIfAny(TargetRawImage, false);
}

Routine RenderedToTextureObjectHandler::loadRoutine(std::string name) {
    if (IsOnPopup) co_await WaitUtils::General::WaitFor300Ms;
    const std::string path = std::string(renderedObjectsPath) + name;
    const TemplateLoad load = loadTemplateInBackground(path);
    co_await load;
    // Dropped meanwhile: the handler was hidden with its model shown, or another model took its place.
    if (currentlyRenderedObjectPath != name) co_return;

    place(load.result());
    setActiveIfAny(TargetRawImage, true);
    if (!renderedObject) place(loadTemplate(path));
    if (!renderedObject) co_return;

    renderedObject->setActive(true);
    showTexture();
    if (OnOfferObjectAsyncLoadingCompleted.hasListeners() && renderedObject->isActive()) {
        OnOfferObjectAsyncLoadingCompleted(renderedObject);
        // A name asked for during the load goes with it: the owner has been handed its model.
        ObjectPathToLoad.clear();
    }
}

void RenderedToTextureObjectHandler::place(Ref<SceneObject> model) {
    // An earlier copy that is still held is left where it is.
    if (model) renderedObject = instantiate(model, RenderedObjectPosition, Quat{}, RenderedObjectsParent);
}

void RenderedToTextureObjectHandler::showTexture() {
    const Ref<Camera> camera = renderedObject->findInChildren<Camera>();
    if (!camera) return;
    if (ForcedRenderTexture) {
        camera->targetTexture = ForcedRenderTexture;
    } else if (const AssetRef<RenderTexture> shared = camera->targetTexture) {
        // The template names one texture for all of its copies: two tiles showing one picture would each show the
        // copy drawn last.
        camera->targetTexture = RenderTexture::create(shared->width(), shared->height());
        camera->targetTexture->smooth = shared->smooth;
    }
    TargetRawImage->texture = camera->targetTexture;
}

void RenderedToTextureObjectHandler::dropModel() {
    currentlyRenderedObjectPath.clear();
    destroy(renderedObject);
    renderedObject = {};
}

void RenderedToTextureObjectHandler::onEnable() {
    if (!ObjectPathToLoad.empty() && !IsOnPopup) Show();
    if (renderedObject && !renderedObject->isActiveSelf()) renderedObject->setActive(true);
}

void RenderedToTextureObjectHandler::onDisable() {
    if (!renderedObject) return;
    currentlyRenderedObjectPath.clear();
    if (DestroyRenderedObjectOnDisable || IsOnPopup) {
        dropModel();
    } else {
        renderedObject->setActive(false);
    }
}

}  // namespace corvane
