#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Camera;
class RenderTexture;
class Skills3DPreview;

/// Places the menu's one skill preview, which a camera of its own draws into a texture for the skill panels.
class Skills3DPreviewManager : public Component {
public:
    static void describe(Type<Skills3DPreviewManager>& type);

    /// Made at creation.
    Ref<corvane::Skills3DPreview> Skills3DPreview;
    /// The passive panel moves it while the classes are shown.
    Ref<Camera> myCamera;

private:
    void onCreate() override;
    void onEnable() override;

    Ref<SceneObject> SkillsParent;
    Ref<SceneObject> Skills3DPrefab;
    AssetRef<RenderTexture> mainTexture;
};

}  // namespace corvane
