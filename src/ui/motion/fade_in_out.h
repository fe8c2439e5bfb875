#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;

/// A black overlay that clears when it appears, and can dip to black and back. It runs on real time.
class FadeInOut : public Component {
public:
    static void describe(Type<FadeInOut>& type);

    /// Takes `fadeTime` each way, after any fade that is under way. `midFadeAction` runs in the dark, and
    /// `endFadeAction` when it has half cleared. On an `owner` it goes on while this object is inactive.
    void Fade(float fadeTime, Callback<> midFadeAction = {}, Callback<> endFadeAction = {}, Ref<Component> owner = {});

private:
    void onEnable() override;
    void onStart() override { start(open()); }

    Image& overlay();
    void setDarkness(float alpha);
    Routine open();
    Routine dip(float fadeTime, Callback<> midFadeAction, Callback<> endFadeAction);

    Ref<Image> image;
    bool fading = false;
    RoutineHandle lastFade;
};

}  // namespace corvane
