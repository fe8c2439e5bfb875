#pragma once

#include "engine/scene/component.h"
#include "engine/tween/track.h"

namespace corvane {

class Text;

/// The skip of a story scene by two taps. The first tap shows the hint; a second one more than half a second after it
/// skips, until the hint fades three seconds of real time after the first, when the next tap counts as a first again.
/// A scene adds it to its own object, so that the hint's wait ends with the scene.
class TwoTapSkip : public Component {
public:
    static void describe(Type<TwoTapSkip>& type);

    /// One tap on the scene. True when it skips, with the hint hidden.
    bool tap();

    Ref<Text> hint;

private:
    Routine HideIntroTap();

    /// The game time of the tap that armed the skip; 0 or less while none has.
    float SkipIntroStamp = 0;
    TweenTiming IntroArgs{.seconds = 0.3f, .ease = Ease::Linear};
};

}  // namespace corvane
