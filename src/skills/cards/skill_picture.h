#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/scene_object.h"

namespace corvane {

class Image;
class Material;
class Renderer;
class Skill;

/// What stands for a skill on a card or a list button: its template from Prefabs/SkillModels on a stand inside the
/// canvas, or its icon when it has none.
class SkillPicture {
public:
    /// Makes the model again only for another skill.
    void show(const Skill& skill, Image& icon, SceneObject& stand);
    /// Gives every part of the model shown this material; none puts back the model's own.
    void paint(const AssetRef<Material>& material) const;
    bool hasModel() const { return static_cast<bool>(shownModel); }

private:
    struct Part {
        Ref<Renderer> renderer;
        std::vector<AssetRef<Material>> ownMaterials;
    };

    Ref<SceneObject> shownTemplate;
    Ref<SceneObject> shownModel;
    std::vector<Part> parts;
};

}  // namespace corvane
