#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane {

class Camera;
class RawImage;

/// Gives a camera a texture of the screen's size when it is created, and has a raw image show it.
class RuntimeRenderTexture : public Component {
public:
    static void describe(Type<RuntimeRenderTexture>& type);

private:
    void onCreate() override;

    Ref<Camera> RenderCamera;
    Ref<RawImage> outPutImage;
    AssetRef<RenderTexture> tempTexture;
};

/// Takes the texture away from the camera beside it while the object is hidden, and gives it back when it shows again.
class ClearTargetTextureOnLoad : public Component {
public:
    static void describe(Type<ClearTargetTextureOnLoad>& type);

private:
    void onEnable() override;
    void onDisable() override;

    /// The object's own camera when unset.
    Ref<Camera> _Camera;
    AssetRef<RenderTexture> _renderTexture;
};

/// Has a second raw image show the texture that another shows when it starts. Later changes are not followed.
class CopyImageFrom : public Component {
public:
    static void describe(Type<CopyImageFrom>& type);

private:
    void onStart() override;

    Ref<RawImage> OriginalImage;
    Ref<RawImage> CopiedImage;
};

}  // namespace corvane
