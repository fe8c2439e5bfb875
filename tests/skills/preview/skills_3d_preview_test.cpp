/*
 * Checks how the menu's 3D stage shows a skill: an item gets its own model, while a passive skill
 * is acted out by a carousel of six heroes. Tests choose the equipped class in the hub and the
 * viewed class on the preview, then call SetSkill, which applies both to the models. The slots
 * hold three classes twice over, so slots 0 and 3 belong to the same class, as do 1 and 4, and 2
 * and 5. Colours and material names tell which look a model was given.
 */
#include "skills/preview/skills_3d_preview.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "skills/preview/skills_3d_preview_manager.h"
#include "support/game_test.h"

namespace corvane {
namespace {

// Tints of the heroes by their place around the viewed class. The middle tint holds while the
// viewed class is not the equipped one; when it is, the hero turns white.
constexpr Color kMiddle{0.7f, 0.7f, 0.7f, 1};
constexpr Color kLeft{0.5f, 0.5f, 0.5f, 0.9f};
constexpr Color kRight{0.4f, 0.4f, 0.4f, 0.65f};
constexpr Color kHologram{0.15f, 0.83f, 1, 1};

/// The menu's stage, with the preview that its manager places there.
class SkillsPreview : public GameTest {
protected:
    SkillsPreview() : stage(spawn("from: Prefabs/Menu/SkillsPreview")->find<Skills3DPreviewManager>()) {}

    Skills3DPreview& preview() const { return *stage->Skills3DPreview; }
    const SkillCorvaneModel& slot(int index) const { return preview().CorvaneModels.at(index); }
    // The child is dereferenced without a check, so the name has to be that of an object directly
    // on the preview.
    SceneObject& item(std::string_view name) const { return *preview().object().findChild(name); }
    static const CorvaneSkills& skills() { return *GameData::Instance()->getSkills(); }

    Color heroColor(int index) const { return slot(index).Animator->find<Renderer>()->sharedMaterial()->color(); }
    // The heroes are shown and hidden through the parents of their animators, so the parents are
    // what is asked, and one hidden parent is enough for false.
    bool carouselShown() const {
        return std::ranges::all_of(preview().CorvaneModels, [](const SkillCorvaneModel& model) {
            return model.Animator->object().parent()->isActive();
        });
    }

    Ref<Skills3DPreviewManager> stage;
};

TEST_F(SkillsPreview, TheStageIsDrawnOnlyByItsOwnCameraIntoTheMenusTexture) {
    EXPECT_EQ(preview().object().parent(), stage->object().findChild("Stage"));
    EXPECT_EQ(preview().object().localPosition(), Vec3{});
    // The layer of the models and the mask of the camera below have to name the same layer, or the
    // stage would be drawn empty.
    EXPECT_EQ(item("Shotgun").layer(), Layers::indexOf("Preview"));
    EXPECT_EQ(stage->myCamera->targetTexture, Resources::load<RenderTexture>("Materials/SkillsPreview"));
    EXPECT_EQ(stage->myCamera->cullingMask, LayerMask::named({"Preview"}));
}

TEST_F(SkillsPreview, ALockedItemIsAHologramUnlessItIsAReward) {
    const AssetRef<Skill> shotgun = skills().Shotgun;
    ASSERT_TRUE(shotgun->IsLocked());
    // A passive skill comes first to bring the carousel up, so that the shotgun has something to
    // hide.
    preview().SetSkill(skills().PassiveRunner, false);
    preview().SetSkill(shotgun, false);

    EXPECT_TRUE(item("Shotgun").isActive());
    EXPECT_FALSE(item("AssaultRifle").isActive());
    EXPECT_FALSE(carouselShown());
    for (const Ref<Renderer>& renderer : item("Shotgun").findAllInChildren<Renderer>()) {
        // A renderer can have several materials, and one left out would show through the hologram
        // in its usual look.
        for (int i = 0; i < renderer->materialCount(); ++i) {
            EXPECT_EQ(renderer->sharedMaterial(i)->color(), kHologram);
            // The suffix shows that the model wears a copy, so tinting it leaves the loaded asset
            // as it was.
            EXPECT_EQ(renderer->sharedMaterial(i)->name(), "m_hologram_no_rim - COPY");
        }
    }

    // The same locked shotgun, now shown as a reward, wears its ordinary material.
    preview().SetSkill(shotgun, true);
    const Ref<Renderer> model = item("Shotgun").findInChildren<Renderer>();
    EXPECT_EQ(model->sharedMaterial(), Resources::load<Material>("Materials/PlayerMaterialForUI"));
    // It grows in from half size.
    EXPECT_LT(item("Shotgun").localScale().x, 1);
    runSeconds(0.5f);
    EXPECT_EQ(item("Shotgun").localScale(), Vec3::one());
}

/// How wide a model looks to a camera that faces it along +z.
float widthOf(const SceneObject& model) {
    // Starts without a box instead of with an empty one, which would stretch the result to the
    // origin.
    std::optional<Bounds> box;
    for (const Ref<Renderer>& renderer : model.findAllInChildren<Renderer>()) {
        if (!renderer->object().isActive()) continue;
        if (box) {
            box->include(renderer->bounds());
        } else {
            box = renderer->bounds();
        }
    }
    // A model with nothing visible counts as 0 wide, and that makes the test below fail for it.
    return box ? box->size().x : 0;
}

TEST_F(SkillsPreview, NoPreviewModelEverTurnsEdgeOnOrEndOn) {
    std::vector<Ref<SceneObject>> models;
    for (const Ref<SceneObject>& child : preview().object().children()) {
        // Children without a "Model" below them are not item models and are passed over.
        if (!child->findChild("Model")) continue;
        child->setActive(true);
        models.push_back(child);
    }
    // Guards the filter above: if it matched nothing, the loops below would pass without looking
    // at a single item.
    ASSERT_GT(models.size(), 20u);
    for (const std::string_view goods : {"CoinsS", "CoinsM", "CoinsL", "GemsM", "ChestRare", "Flamethrower", "Cards"})
        models.push_back(spawn("from: Prefabs/Offers/Models/" + std::string(goods)));

    // The smallest and largest width so far. They start at 1e9 and 0, so the first measurement
    // replaces both.
    std::vector<std::pair<float, float>> widths(models.size(), {1e9f, 0});
    // 40 steps of 0.2 seconds watch the models for 8 seconds.
    for (int step = 0; step < 40; ++step) {
        runSeconds(0.2f);
        for (std::size_t i = 0; i < models.size(); ++i) {
            const float width = widthOf(*models[i]);
            widths[i] = {std::min(widths[i].first, width), std::max(widths[i].second, width)};
        }
    }
    // A model that turns right round shows only its edge for a moment of every turn.
    for (std::size_t i = 0; i < models.size(); ++i)
        EXPECT_GT(widths[i].first, 0.6f * widths[i].second) << models[i]->name();
}

TEST_F(SkillsPreview, AnItemWithoutAModelHidesTheOthersAndLeavesTheHeroes) {
    preview().SetSkill(skills().PassiveRunner, false);
    item("Grenade").setActive(true);
    // The clone is a different asset from the grenade, so the preview has no model for it even
    // though their contents match.
    const AssetRef<Skill> modelless = cloneAsset(skills().Grenade);
    preview().SetSkill(modelless, false);
    EXPECT_FALSE(item("Grenade").isActive());
    EXPECT_TRUE(carouselShown());
}

TEST_F(SkillsPreview, TheCarouselTellsTheViewedClassFromTheEquippedAndItsNeighbours) {
    hub().SetCorvaneClassEquipped(2);
    // SetSkill reads the viewed class, so it is set beforehand. Viewing 0 puts class 1 on the
    // right and class 2 on the left.
    preview().CorvaneClassViewedModelIndex = 0;
    preview().SetSkill(skills().PassiveRunner, false);
    ASSERT_TRUE(carouselShown());
    for (const int index : {0, 3}) EXPECT_EQ(heroColor(index), kMiddle);
    for (const int index : {2, 5}) EXPECT_EQ(heroColor(index), kLeft);
    for (const int index : {1, 4}) EXPECT_EQ(heroColor(index), kRight);
    EXPECT_TRUE(slot(1).RobotObject->isActive());

    // Each hero has a copy of his own, so a change of view recolours them all.
    hub().SetCorvaneClassEquipped(0);
    // The same skill is set once more to apply the new class. Class 0 is now both viewed and
    // equipped, hence white.
    preview().SetSkill(skills().PassiveRunner, false);
    EXPECT_EQ(heroColor(0), Color::white());
    EXPECT_EQ(heroColor(1), kRight);
}

TEST_F(SkillsPreview, EveryPassiveSkillHasAPoseOfItsOwn) {
    Animator& standard = *slot(0).Animator;
    for (const auto& [id, skill] : skills().SkillsDictionary) {
        if (skill->Category != skills().PassiveSkill) continue;
        // The trigger has to carry exactly the id of the skill, so a new passive skill needs one
        // in this controller too.
        EXPECT_TRUE(indexOfName(standard.controller()->parameters(), id)) << id << " has no trigger";
    }
}

TEST_F(SkillsPreview, TheViewedClassActsOutTheSkillAndTheOthersRest) {
    preview().CorvaneClassViewedModelIndex = 0;
    // After this reset the next SetSkill shows the heroes at rest, and the one after it starts the
    // acting.
    preview().ResetModelsSkillsOnStart();
    preview().SetSkill(skills().PassiveFasterMovementStandard, false);
    runFrames();
    // The first view after the panel opens shows every class at rest.
    for (int index = 0; index < 6; ++index) EXPECT_TRUE(slot(index).Animator->isInState("Ready")) << index;

    preview().SetSkill(skills().PassiveFasterMovementStandard, false);
    runFrames();
    for (const int index : {0, 3}) {
        EXPECT_TRUE(slot(index).Animator->isInState("Running"));
        // The runner is turned a quarter about the vertical axis. The next skill has to turn him
        // back, which is checked below.
        EXPECT_EQ(slot(index).Animator->object().localEulerAngles(), Vec3(0, 90, 0));
    }
    EXPECT_TRUE(slot(1).Animator->isInState("Ready"));

    preview().SetSkill(skills().PassiveDamageAbsorbtion, false);
    runFrames();
    EXPECT_TRUE(slot(0).Animator->isInState("Guarding"));
    EXPECT_EQ(slot(0).Animator->object().localEulerAngles(), Vec3{});
    EXPECT_TRUE(slot(2).Animator->isInState("Ready"));
}

TEST_F(SkillsPreview, ALockedPassiveShowsTheViewedClassAsAHologram) {
    preview().CorvaneClassViewedModelIndex = 1;
    const AssetRef<Skill> locked = skills().PassiveInvincibility;
    ASSERT_TRUE(locked->IsLocked());
    preview().SetSkill(locked, false);
    // The hero keeps his own coloured copy; what he carries turns to a hologram.
    EXPECT_EQ(heroColor(1), kMiddle);
    // heroColor looks at a single renderer. This search covers all those under the hero and is
    // content with one hologram.
    EXPECT_TRUE(std::ranges::any_of(
        slot(1).Animator->object().findAllInChildren<Renderer>(),
        [](const Ref<Renderer>& r) { return r->sharedMaterial()->name() == "m_hologram_no_rim - COPY"; }));
}

TEST_F(SkillsPreview, TheLightClassTrimTakesTheLookOfTheLastHeroOnTheCarousel) {
    // Spawned inactive so that the trim is in its field before the preview becomes active.
    const Ref<SceneObject> stand = spawn("{from: Prefabs/Rewards/Skills3D, active: false}");
    Skills3DPreview& own = *stand->find<Skills3DPreview>();
    const AssetRef<Material> trim = Resources::load<Material>("Materials/CorvanesMaterialForUI 1");
    own.CorvaneModels.at(1).AdditionalMaterialForLightClass = trim;
    stand->setActive(true);
    // Only the first light hero wears the trim; the heroes after him have a single material.
    Renderer& light = *own.CorvaneModels.at(1).Animator->findInChildren<Renderer>();
    // Index 1 is the second material; the hero's own stays at 0.
    light.setMaterial(trim, 1);
    ASSERT_EQ(own.CorvaneModels.at(5).Animator->findInChildren<Renderer>()->materialCount(), 1);

    hub().SetCorvaneClassEquipped(0);
    own.CorvaneClassViewedModelIndex = 0;
    own.SetSkill(skills().PassiveRunner, false);
    EXPECT_EQ(light.sharedMaterial(1)->name(), trim->name() + " - COPY");
    // The last hero stands left of the viewed class.
    constexpr Color kLeftTrim{0.3915f, 0.4241f, 1, 0.5f};
    EXPECT_EQ(light.sharedMaterial(1)->color(), kLeftTrim);
    // The tint belongs to the copy, and the loaded trim has to keep its own colour.
    EXPECT_NE(trim->color(), kLeftTrim);
}

}  // namespace
}  // namespace corvane
