/*
 * Checks how a tile loads a model by name, places it in the scene and shows what the model's
 * camera draws in a picture. Loading takes several frames, so the tests ask for a model, let
 * frames or seconds pass and then look at the children of Models, the names given to the listener
 * and the texture of the picture. Switching the tile's object off and on is the other input: it
 * hides, shows, drops or reloads models, depending on listeners and on whether the tile is on a
 * popup. The last test covers separate components that keep, make and copy camera textures.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "support/game_test.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {
namespace {

class RenderToTexture : public GameTest {
protected:
    RenderToTexture() {
        // The paths start at Tile, so ../Models and ../Art are its siblings. The models therefore
        // do not hang under the tile, and switching the tile off hides them only if the handler
        // does so itself.
        shop = spawn(
            "{name: Shop, children: [{name: Models}, {name: Art, RawImage: {}}, {name: Tile, "
            "RenderedToTextureObjectHandler: {RenderedObjectsParent: ../Models, RenderedObjectPosition: [0, -100, 0], "
            "TargetRawImage: ../Art}}]}");
        handler = shop->findChild("Tile")->find<RenderedToTextureObjectHandler>();
    }

    /// Notes the name of each model handed over, and stops listening after the first, as the shop's tiles do.
    void listenOnce() {
        // The listener is registered with shop as its owner, which lets the callback remove it by
        // that owner without keeping a handle.
        handler->OnOfferObjectAsyncLoadingCompleted.add(shop, [this](Ref<SceneObject> model) {
            shown.push_back(model->name());
            handler->OnOfferObjectAsyncLoadingCompleted.removeOwnedBy(*shop);
        });
    }
    std::vector<std::string> models() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& model : shop->findChild("Models")->children()) names.push_back(model->name());
        return names;
    }
    SceneObject& art() const { return *shop->findChild("Art"); }

    Ref<SceneObject> shop;
    Ref<RenderedToTextureObjectHandler> handler;
    std::vector<std::string> shown;
};

TEST_F(RenderToTexture, ARequestDuringALoadIsOnlyNotedAndGoesWithTheListenersModel) {
    // The load that runs places its own model; the name asked for meanwhile waits for the next enabling, unless the
    // model was handed to listeners, which forgets it.
    using Names = std::vector<std::string>;
    // Both passes use the same scene. The listening pass can come first because its listener
    // removes itself, which leaves none for the second.
    for (const bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "listened to" : "nobody listens");
        shown.clear();
        // Clears what the pass before left behind; the frame lets the removal finish before models
        // are counted again.
        handler->HideOfferObject();
        for (const Ref<SceneObject>& model : shop->findChild("Models")->children()) destroy(model);
        runFrames();
        if (listening) listenOnce();
        handler->ShowOfferObject("Rocket");
        handler->ShowOfferObject("Shield");
        // The picture is off while the load runs, so it cannot show an old or empty texture; it is
        // checked to be on again once the model is placed.
        EXPECT_FALSE(art().isActiveSelf());
        runFrames(6);
        EXPECT_EQ(shown, listening ? Names{"Rocket(Clone)"} : Names{});
        ASSERT_THAT(models(), testing::ElementsAre("Rocket(Clone)"));
        const SceneObject& model = shop->findChild("Models")->child(0);
        EXPECT_EQ(model.position(), Vec3(0, -100, 0));
        EXPECT_TRUE(art().isActiveSelf());
        EXPECT_EQ(art().find<RawImage>()->texture.get(), model.findInChildren<Camera>()->targetTexture.get());

        // This is the next enabling, which loads a name that is still noted. With a listener
        // Shield was forgotten and Rocket stays alone; without one Shield is added beside it.
        handler->object().setActive(false);
        handler->object().setActive(true);
        runFrames(6);
        const Names later = listening ? Names{"Rocket(Clone)"} : Names{"Rocket(Clone)", "Shield(Clone)"};
        EXPECT_EQ(models(), later);
    }
}

TEST_F(RenderToTexture, TwoTilesShowingOnePictureDrawIntoTexturesOfTheirOwn) {
    // The picture's camera names its texture in the template, which every copy would otherwise share, so that each
    // tile showed whichever copy was drawn last.
    const Ref<SceneObject> other = spawn(
        "{name: Other, children: [{name: Art, RawImage: {}}, {name: Tile, RenderedToTextureObjectHandler: "
        "{RenderedObjectPosition: [0, -200, 0], TargetRawImage: ../Art}}]}");
    handler->ShowOfferObject("Rocket");
    other->findChild("Tile")->find<RenderedToTextureObjectHandler>()->ShowOfferObject("Rocket");
    runFrames(6);
    const AssetRef<Texture> mine = art().find<RawImage>()->texture;
    const AssetRef<Texture> theirs = other->findChild("Art")->find<RawImage>()->texture;
    ASSERT_TRUE(mine && theirs);
    EXPECT_NE(mine.get(), theirs.get());
    EXPECT_EQ(theirs->width(), 64);
    // Different textures alone would not do: the tile must show the one that its own copy's camera
    // draws into.
    EXPECT_EQ(mine.get(), shop->findChild("Models")->child(0).findInChildren<Camera>()->targetTexture.get());
}

TEST_F(RenderToTexture, AHiddenTileShowsItsModelAgainAndWithoutListenersPlacesAnotherCopy) {
    listenOnce();
    handler->ShowOfferObject("Shield");
    runFrames(6);
    const Ref<SceneObject> shield = shop->findChild("Models")->child(0);
    // Off a popup, switching the tile off only hides the model. Since the listener took it, no
    // name is left to load, so enabling brings back the same object and reports nothing new.
    handler->object().setActive(false);
    EXPECT_FALSE(shield->isActiveSelf());
    handler->object().setActive(true);
    runFrames(6);
    EXPECT_TRUE(shield->isActiveSelf());
    EXPECT_THAT(models(), testing::ElementsAre("Shield(Clone)"));
    EXPECT_THAT(shown, testing::ElementsAre("Shield(Clone)"));

    // Nobody listens: the name stays, and the next enabling shows the old copy and places a second one.
    handler->ShowOfferObject("Rocket");
    runFrames(6);
    // A new request replaces the model shown before, so Shield is gone.
    ASSERT_THAT(models(), testing::ElementsAre("Rocket(Clone)"));
    const Ref<SceneObject> first = shop->findChild("Models")->child(0);
    handler->object().setActive(false);
    EXPECT_FALSE(first->isActiveSelf());
    handler->object().setActive(true);
    // Checked before any frame runs: the old copy is back at once, while the second needs a load.
    EXPECT_TRUE(first->isActiveSelf());
    runFrames(6);
    EXPECT_THAT(models(), testing::ElementsAre("Rocket(Clone)", "Rocket(Clone)"));
    // The newer copy is the last child, and the picture has to follow its camera rather than that
    // of the first.
    const Ref<SceneObject> second = shop->findChild("Models")->child(1);
    EXPECT_EQ(art().find<RawImage>()->texture.get(), second->findInChildren<Camera>()->targetTexture.get());
}

TEST_F(RenderToTexture, APopupWaitsBeforeLoadingAndDropsItsModelWhenClosed) {
    handler->IsOnPopup = true;
    handler->ShowOfferObject("Rocket");
    // Nothing may be there after 0.25 seconds, but the model must be after 0.45, so the wait and
    // the load together end between the two.
    runSeconds(0.25f);
    EXPECT_TRUE(models().empty());
    runSeconds(0.2f);
    EXPECT_THAT(models(), testing::ElementsAre("Rocket(Clone)"));

    // On a popup, closing destroys the model and forgets its name, so a full second after opening
    // again still brings nothing.
    handler->object().setActive(false);
    runFrames();
    EXPECT_TRUE(models().empty());
    handler->object().setActive(true);
    runSeconds(1);
    EXPECT_TRUE(models().empty());

    // Closed before its model came, the load still places it, and the next closing drops it.
    handler->ShowOfferObject("Shield");
    // Closing does not cancel the load under way. Its model arrives while the tile is off, and
    // opening again must neither drop nor double it.
    handler->object().setActive(false);
    runSeconds(1);
    EXPECT_THAT(models(), testing::ElementsAre("Shield(Clone)"));
    handler->object().setActive(true);
    runFrames();
    EXPECT_THAT(models(), testing::ElementsAre("Shield(Clone)"));
    handler->object().setActive(false);
    runFrames();
    EXPECT_TRUE(models().empty());
}

TEST_F(RenderToTexture, AMissingModelLeavesTheOwnerWaiting) {
    listenOnce();
    handler->ShowOfferObject("Nothing");
    handler->ShowOfferObject("");
    runFrames(6);
    EXPECT_TRUE(models().empty());
    // The listener is still registered here, so an empty list shows that a failed load is not
    // reported as a model.
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(art().isActiveSelf());
}

TEST_F(RenderToTexture, CamerasKeepTheirTexturesAndScreenSizedOnesAreMade) {
    const auto preview = spawn("{Camera: {targetTexture: {width: 32, height: 32}}, ClearTargetTextureOnLoad: {}}");
    const AssetRef<RenderTexture> texture = preview->find<Camera>()->targetTexture;
    preview->setActive(false);
    // The camera lets go of its texture while switched off and must get the very same object back,
    // not a new one of equal size.
    EXPECT_FALSE(preview->find<Camera>()->targetTexture);
    preview->setActive(true);
    EXPECT_EQ(preview->find<Camera>()->targetTexture.get(), texture.get());

    // Set before the view is spawned, because the texture made for its camera takes the display's
    // size.
    Screen::setDisplaySize(1280, 720);
    const auto view = spawn(
        "{children: [{name: Eye, Camera: {}}, {name: Picture, RawImage: {}}, {name: Copy, RawImage: {}}], "
        "RuntimeRenderTexture: {RenderCamera: ./Eye, outPutImage: ./Picture}, "
        "CopyImageFrom: {OriginalImage: ./Picture, CopiedImage: ./Copy}}");
    runFrames();
    const AssetRef<RenderTexture> made = view->findChild("Eye")->find<Camera>()->targetTexture;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width(), 1280);
    EXPECT_EQ(made->height(), 720);
    // The texture passes from Eye to Picture and on to Copy, so one shared object proves both
    // steps.
    EXPECT_EQ(view->findChild("Copy")->find<RawImage>()->texture.get(), made.get());
}

}  // namespace
}  // namespace corvane
