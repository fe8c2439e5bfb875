#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;

/// Wipes a filled image in or out by a fixed step a frame. A wipe out ends by deactivating the object.
class ImageMaskAnimationHandler : public Component {
public:
    static void describe(Type<ImageMaskAnimationHandler>& type);

    void FadeMaskIn() { wipeIn(FadeIn, FadeOut, 1); }
    void FadeMaskOut() { wipeOut(FadeIn, FadeOut, 0); }
    /// The same in the other direction.
    void InvertFadeMaskIn() { wipeIn(InvertFadeIn, InvertFadeOut, 0); }
    void InvertFadeMaskOut() { wipeOut(InvertFadeIn, InvertFadeOut, 1); }
    void hideMenu() { start(HideMenuObj(hidetime)); }

private:
    void onStart() override;
    void onUpdate() override;

    void wipeIn(bool& isComing, bool& isGoing, int origin);
    void wipeOut(bool& isComing, bool& isGoing, int origin);
    void step(bool& isComing, bool& isGoing);
    Routine HideMenuObj(float time);

    Ref<Image> MaskImage;
    Ref<SceneObject> ObjectToHide;
    bool FadeIn = false;
    bool FadeOut = false;
    bool InvertFadeIn = false;
    bool InvertFadeOut = false;
    float fill = 1;
    float fadeSpeed = 0.025f;
    float hidetime = 0.025f;
};

}  // namespace corvane
