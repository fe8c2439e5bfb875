/*
 * Creates the skill preview beneath its stage object, puts it on that object's layer, and gives
 * the preview camera its target texture whenever the component is enabled.
 */
#include "skills/preview/skills_3d_preview_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "skills/preview/skills_3d_preview.h"
#include "state/utils.h"

namespace corvane {

void Skills3DPreviewManager::describe(Type<Skills3DPreviewManager>& type) {
    DESCRIBE_FIELDS(type, SkillsParent, Skills3DPrefab, mainTexture, myCamera);
}

void Skills3DPreviewManager::onCreate() {
    Skills3DPreview = instantiate(Skills3DPrefab, SkillsParent)->find<corvane::Skills3DPreview>();
    // Centres the preview on its parent, whatever position the prefab was stored with.
    Skills3DPreview->object().setLocalPosition({});
    // Only the preview's own camera may see it, on the stage's layer.
    Utils::SetLayer(Skills3DPreview->object(), SkillsParent->layer());
}

void Skills3DPreviewManager::onEnable() { myCamera->targetTexture = mainTexture; }

}  // namespace corvane
