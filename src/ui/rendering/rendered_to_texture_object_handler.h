#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane {

class RawImage;

/// Shows a 3D model in flat UI: it loads the model, which brings its own camera, from "Prefabs/Offers/" in the
/// background, places it out of sight, and has a raw image show what that camera sees.
///
/// One load runs at a time; a request made meanwhile is only noted, for the next enabling or `Show`. A handler in a
/// popup waits for `ShowOfferObject` rather than loading when it is enabled, and drops its model when the popup closes.
class RenderedToTextureObjectHandler : public Component {
public:
    static void describe(Type<RenderedToTextureObjectHandler>& type);

    /// A path below "Prefabs/Offers/". An empty one is ignored.
    void ShowOfferObject(const std::string& name);
    /// Loads the model last asked for, unless a load is running.
    void Show();
    /// Shows nothing, and drops the model shown or on its way.
    void HideOfferObject();

    /// Raised with the model once it is placed and active. Owners add a listener before `ShowOfferObject` and mostly
    /// remove it inside. A load handed to listeners forgets the request, and with it any name asked for during the
    /// load, so that enabling the handler again only shows the model again; without listeners the request stays, and
    /// each enabling places another copy.
    Event<Ref<SceneObject>> OnOfferObjectAsyncLoadingCompleted;

    bool IsOnPopup = false;
    /// Where the models go; none for the scene's top level.
    void setRenderedObjectsParent(Ref<SceneObject> parent) { RenderedObjectsParent = parent; }

private:
    static constexpr std::string_view renderedObjectsPath = "Prefabs/Offers/";

    void onEnable() override;
    void onDisable() override;
    Routine loadRoutine(std::string name);
    void place(Ref<SceneObject> model);
    void showTexture();
    void dropModel();

    Ref<SceneObject> RenderedObjectsParent;
    /// In the world.
    Vec3 RenderedObjectPosition;
    Ref<RawImage> TargetRawImage;
    /// Otherwise it is only hidden.
    bool DestroyRenderedObjectOnDisable = false;
    /// When set, the model's camera draws into this in place of its own texture.
    AssetRef<RenderTexture> ForcedRenderTexture;

    Ref<SceneObject> renderedObject;
    /// What the running load is for; emptied when the model shown is dropped.
    std::string currentlyRenderedObjectPath;
    /// The latest request. Emptied once a load has been handed to listeners.
    std::string ObjectPathToLoad;
    RoutineHandle loadAssetRoutine;
};

}  // namespace corvane
