/*
 * Three components that pass texture references between cameras and raw images. A camera and the
 * image fed from it share one texture, so what the camera draws shows up without any pixels being
 * copied.
 */
#include "ui/rendering/render_texture_helpers.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {

void RuntimeRenderTexture::describe(Type<RuntimeRenderTexture>& type) {
    DESCRIBE_FIELDS(type, RenderCamera, outPutImage);
}

void RuntimeRenderTexture::onCreate() {
    tempTexture = RenderTexture::create(Screen::width(), Screen::height());
    RenderCamera->targetTexture = tempTexture;
    outPutImage->texture = tempTexture;
}

void ClearTargetTextureOnLoad::describe(Type<ClearTargetTextureOnLoad>& type) { DESCRIBE_FIELDS(type, _Camera); }

void ClearTargetTextureOnLoad::onEnable() {
    if (!_Camera) _Camera = find<Camera>();
    // The first enabling that finds a texture remembers it. Later ones put it back only when the
    // camera has none, so a texture assigned meanwhile stays.
    if (!_renderTexture) {
        _renderTexture = _Camera->targetTexture;
    } else if (!_Camera->targetTexture) {
        _Camera->targetTexture = _renderTexture;
    }
}

void ClearTargetTextureOnLoad::onDisable() {
    if (_Camera && _Camera->targetTexture) _Camera->targetTexture = {};
}

void CopyImageFrom::describe(Type<CopyImageFrom>& type) { DESCRIBE_FIELDS(type, OriginalImage, CopiedImage); }

void CopyImageFrom::onStart() { CopiedImage->texture = OriginalImage->texture; }

}  // namespace corvane
