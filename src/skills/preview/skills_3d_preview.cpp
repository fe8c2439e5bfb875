/*
 * Shows one skill at a time, either as an item model or through animated heroes with their robots.
 * At creation it gathers renderers and makes material copies for each hero slot, and SetSkill
 * relies on these when it chooses between showItem and showPassive. Showing an item hides the
 * heroes, and showing a passive skill brings them back, animates them and paints them by their
 * place relative to the viewed class. The slots vector runs parallel to CorvaneModels, so one
 * index serves both.
 */
#include "skills/preview/skills_3d_preview.h"

#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "ui/motion/object_input_rotator.h"

namespace corvane {
namespace {

constexpr Color kHologramColor{0.15f, 0.83f, 1, 1};
constexpr Color kLightClassTrim{0.3915f, 0.4241f, 1, 1};
constexpr float kItemEntranceScale = 0.5f;
constexpr TweenTiming kItemEntrance{.seconds = 0.25f, .ease = Ease::OutBack, .delay = 0.02f};
constexpr Vec3 kSideOn{0, 90, 0};

/// How a hero looks at one place of the carousel.
struct PlaceLook {
    Color color;
    // Becomes the alpha of kLightClassTrim, whose hue is the same at every place.
    float trimAlpha;
};
constexpr PlaceLook kActive{{1, 1, 1, 1}, 0.7764f};
constexpr PlaceLook kMiddle{{0.7f, 0.7f, 0.7f, 1}, 0.7f};
constexpr PlaceLook kLeft{{0.5f, 0.5f, 0.5f, 0.9f}, 0.5f};
constexpr PlaceLook kRight{{0.4f, 0.4f, 0.4f, 0.65f}, 0.35f};

// Places a class relative to the viewed one, wrapping around. With class 1 viewed, class 0 is left
// because (0 + 1) % 3 is 1, and class 2 is right because (2 + 1) % 3 is 0. The viewed class itself
// gets the bright look only when it is also the equipped one.
const PlaceLook& lookOf(int heroClass, int viewed) {
    if (heroClass == viewed) return heroClass == GameData::Instance()->GetCorvaneClassEquipped() ? kActive : kMiddle;
    return (heroClass + 1) % Skills3DPreview::kClasses == viewed ? kLeft : kRight;
}

// Clones the material so that recolouring it leaves the loaded asset, and whatever else uses that
// asset, unchanged.
AssetRef<Material> copyOf(const AssetRef<Material>& material) {
    const AssetRef<Material> copy = cloneAsset(material);
    copy->setName(material->name() + " - COPY");
    return copy;
}

void dress(Renderer& renderer, const AssetRef<Material>& first, const AssetRef<Material>& further) {
    for (int i = 0; i < renderer.materialCount(); ++i) renderer.setMaterial(i == 0 ? first : further, i);
}

void dressAll(const SceneObject& model, const AssetRef<Material>& material) {
    for (const Ref<Renderer>& renderer : model.findAllInChildren<Renderer>()) dress(*renderer, material, material);
}

}  // namespace

void Skill3DModel::describe(Type<Skill3DModel>& type) { DESCRIBE_FIELDS(type, Skill, Model); }

void Skill3DModel::Initialize() { renderers = Model->findAllInChildren<Renderer>(); }

void Skill3DModel::SetMaterial(const AssetRef<Material>& material, const AssetRef<Material>& secondMaterial) const {
    for (const Ref<Renderer>& renderer : renderers) dress(*renderer, material, secondMaterial);
}

void Skills3DPreview::describe(Type<Skills3DPreview>& type) {
    DESCRIBE_FIELDS(type, Skill3dModels, CorvaneModels, objectInputRotator, RobotDefaultMaterial);
}

void Skills3DPreview::onCreate() {
    // Fills the renderer list that SetMaterial walks; before this the list is empty and
    // SetMaterial changes nothing.
    for (Skill3DModel& item : Skill3dModels) item.Initialize();
    // Copied because its colour is changed on the next line. The two unlocked materials are not
    // recoloured here and are used as loaded.
    lockedMaterial = copyOf(Resources::load<Material>("Models/Materials/m_hologram_no_rim"));
    lockedMaterial->setColor(kHologramColor);
    unlockedMaterial = Resources::load<Material>("Materials/PlayerMaterialForUI");
    additionalUnlockedMaterial = Resources::load<Material>("Materials/CorvanesMaterialForUI 1");
    for (SkillCorvaneModel& model : CorvaneModels) slots.push_back(prepareSlot(model));
}

Skills3DPreview::Slot Skills3DPreview::prepareSlot(SkillCorvaneModel& model) {
    // A slot may come with its robot already placed. Otherwise one is made beside the animator's
    // object, under the same parent, so hiding that parent hides both.
    if (!model.RobotObject)
        model.RobotObject = instantiate(model.RobotForClassPrefab, model.Animator->object().parent());
    model.RobotObject->setActive(false);
    // Only the first light-class slot that has a trim material supplies the copy; later
    // light-class slots find it already made.
    if (!additionalMaterialForLightClass && model.Type == EPlayerClassType::PLAYER_CLASS_LIGHT &&
        model.AdditionalMaterialForLightClass) {
        additionalMaterialForLightClass = copyOf(model.AdditionalMaterialForLightClass);
    }

    // The hero's own renderer is the first one found beneath the animator. Each slot gets its own
    // class and robot materials, so two slots of the same class can be coloured separately.
    const Slot slot{model.Animator->findInChildren<Renderer>(), copyOf(model.EquippedCorvaneClassMaterial),
                    copyOf(RobotDefaultMaterial)};
    slot.hero->setMaterial(slot.classMaterial);
    dressAll(*model.RobotObject, slot.robotMaterial);
    return slot;
}

// Every item model is switched on or off first, so the previous item disappears even when a
// passive skill follows. A skill that is neither passive nor among the items only has that effect,
// and the heroes stay as they were.
void Skills3DPreview::SetSkill(const AssetRef<Skill>& skill, bool likeUnlock) {
    const Skill3DModel* found = nullptr;
    for (const Skill3DModel& item : Skill3dModels) {
        item.Model->setActive(item.Skill == skill);
        if (item.Skill == skill) found = &item;
    }
    if (skill->Category == GameData::Instance()->getSkills()->PassiveSkill) {
        showPassive(skill);
    } else if (found) {
        showItem(*found, likeUnlock || !skill->IsLocked());
    }
}

void Skills3DPreview::showItem(const Skill3DModel& item, bool isUnlocked) {
    // A second call within the 0.25 second entrance would catch the model part way through its
    // growth, so the running tween is stopped and the scale put back to one before a new entrance
    // begins.
    tween(item.Model).stop();
    item.Model->setLocalScale(Vec3::one());
    tween(item.Model).scaleFrom(kItemEntranceScale).timing(kItemEntrance);
    item.SetMaterial(isUnlocked ? unlockedMaterial : lockedMaterial,
                     isUnlocked ? additionalUnlockedMaterial : lockedMaterial);
    for (const SkillCorvaneModel& model : CorvaneModels) model.Animator->object().parent()->setActive(false);
    if (objectInputRotator) objectInputRotator->setTarget(item.Model);
}

void Skills3DPreview::showPassive(const AssetRef<Skill>& skill) {
    for (int i = 0; i < std::ssize(CorvaneModels); ++i) {
        CorvaneModels[i].Animator->object().parent()->setActive(true);
        CorvaneModels[i].RobotObject->setActive(true);
        animateSlot(i, skill);
        paintSlot(i, *skill);
    }
    // Cleared only after the loop, since animateSlot reads it for each slot. Clearing it sooner
    // would let the viewed class's later slot play the skill instead of its default.
    resetModelsSkillsOnEnabling = false;
}

// Only the viewed class acts out the skill; the others play their default. Slot 4 belongs to class
// 1, as 4 % 3 is 1, and takes its default skill from slot 1, so the first three entries must have
// DefaultSkill set.
void Skills3DPreview::animateSlot(int index, const AssetRef<Skill>& skill) {
    Animator& hero = *CorvaneModels[index].Animator;
    const int heroClass = index % kClasses;
    if (resetModelsSkillsOnEnabling || heroClass != CorvaneClassViewedModelIndex) {
        return hero.setTrigger(CorvaneModels[heroClass].DefaultSkill->Id);
    }
    const bool isRunning = skill == GameData::Instance()->getSkills()->PassiveFasterMovementStandard;
    // Set in both cases, so the sideways turn of the running skill is undone when another skill
    // follows.
    hero.object().setLocalEulerAngles(isRunning ? kSideOn : Vec3{});
    hero.setTrigger(skill->Id);
}

void Skills3DPreview::paintSlot(int index, const Skill& skill) {
    const Slot& slot = slots[index];
    const bool isViewed = index % kClasses == CorvaneClassViewedModelIndex;
    const PlaceLook& look = lookOf(index % kClasses, CorvaneClassViewedModelIndex);

    // This covers every renderer below the animator, including the hero's own, which the next line
    // then dresses in its class material again. In the reverse order the class colours would be
    // lost.
    dressAll(CorvaneModels[index].Animator->object(), isViewed && skill.IsLocked() ? lockedMaterial : unlockedMaterial);
    dress(*slot.hero, slot.classMaterial, additionalMaterialForLightClass);
    slot.classMaterial->setColor(look.color);
    // The trim is one copy for every hero, so each slot recolours it and the last slot's place wins.
    if (additionalMaterialForLightClass)
        additionalMaterialForLightClass->setColor(kLightClassTrim.withAlpha(look.trimAlpha));
    // The viewed robot is fully bright even when its class is not equipped, in which case the hero
    // beside it has the dimmer kMiddle colour.
    slot.robotMaterial->setColor(isViewed ? kActive.color : look.color);
}

// Lasts until the next passive skill is shown, when paintSlot colours the robots by place again.
void Skills3DPreview::SetRobotMaterialsActive() {
    for (const Slot& slot : slots) slot.robotMaterial->setColor(kActive.color);
}

// Lists the materials in the renderer's slot order. An index without a prepared slot throws, so
// this cannot be used before onCreate has run.
std::vector<AssetRef<Material>> Skills3DPreview::GetCorvaneModelSkinnedMeshRenderersMaterials(int index) const {
    const Renderer& hero = *slots.at(index).hero;
    std::vector<AssetRef<Material>> materials;
    for (int i = 0; i < hero.materialCount(); ++i) materials.push_back(hero.sharedMaterial(i));
    return materials;
}

}  // namespace corvane
