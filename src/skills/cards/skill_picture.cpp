/*
 * Shows a skill as a model or an icon, and repaints the model's materials. show records each
 * renderer's own materials when it builds the model, so that paint can later put them back.
 */
#include "skills/cards/skill_picture.h"

#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "skills/catalogue/skill.h"
#include "state/utils.h"

namespace corvane {

void SkillPicture::show(const Skill& skill, Image& icon, SceneObject& stand) {
    const Ref<SceneObject> model = loadTemplate("Prefabs/SkillModels/" + skill.name());
    icon.sprite = skill.Icon;
    icon.setEnabled(!model);
    // The same template keeps the standing model, along with any paint on it. Going from no model
    // to no model also ends here, with nothing to remove.
    if (std::exchange(shownTemplate, model) == model) return;

    Utils::RemoveChildren(stand);
    parts.clear();
    shownModel = model ? instantiate(model, &stand) : nullptr;
    if (!shownModel) return;
    for (const Ref<Renderer>& renderer : shownModel->findAllInChildren<Renderer>()) {
        Part& part = parts.emplace_back(Part{renderer, {}});
        for (int i = 0; i < renderer->materialCount(); ++i) part.ownMaterials.push_back(renderer->sharedMaterial(i));
    }
}

void SkillPicture::paint(const AssetRef<Material>& material) const {
    for (const Part& part : parts) {
        // Materials go back by slot, so their recorded order must match the renderer's.
        for (int i = 0; i < static_cast<int>(part.ownMaterials.size()); ++i)
            part.renderer->setMaterial(material ? material : part.ownMaterials[i], i);
    }
}

}  // namespace corvane
