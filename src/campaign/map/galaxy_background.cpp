/*
 * Fades a new backdrop in over the old one with two renderers. The front one takes the new
 * material, and its alpha rises from 0 to 1 while the back one still shows the old; then the
 * material passes to the back and the front is switched off.
 */
#include "campaign/map/galaxy_background.h"

#include "campaign/map/current_campaign.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr int kBackOrder = 1000;
constexpr int kFrontOrder = 2000;
constexpr TweenTiming kFade{.seconds = 0.25f, .ease = Ease::Linear};

}  // namespace

void GalaxyBackground::describe(Type<GalaxyBackground>& type) {
    DESCRIBE_FIELDS(type, MeshRendererBack, MeshRendererFront);
}

void GalaxyBackground::SetChapter(int chapterNumber) {
    // The value -1 marks that nothing has been shown yet; with no old backdrop to cover, the fade
    // is left out.
    const bool isFirst = std::exchange(currentChapterNumber, chapterNumber) == -1;
    MeshRendererFront->setMaterial(currentCampaign().GetChapterBackgroundMaterial(chapterNumber));
    const AssetRef<Material> material = MeshRendererFront->material();
    material->setTexture("_Palette1", currentCampaign().GetChapterGradientTexture(chapterNumber));
    if (isFirst) return backgroundAlphaAnimationComplete();

    material->renderOrder = kFrontOrder;
    MeshRendererFront->setEnabled(true);
    animateBackgroundAlpha(0);
    tween(this)
        .value(0, 1, {this, &GalaxyBackground::animateBackgroundAlpha})
        .timing(kFade)
        .then({this, &GalaxyBackground::backgroundAlphaAnimationComplete});
}

void GalaxyBackground::animateBackgroundAlpha(float value) { MeshRendererFront->material()->setFloat("_Alpha", value); }

void GalaxyBackground::backgroundAlphaAnimationComplete() {
    // The first call gets here without a fade, so the alpha has to be set to full.
    animateBackgroundAlpha(1);
    const AssetRef<Material> settled = MeshRendererFront->material();
    settled->renderOrder = kBackOrder;
    MeshRendererBack->setMaterial(settled);
    MeshRendererBack->setEnabled(true);
    MeshRendererFront->setEnabled(false);
}

}  // namespace corvane
