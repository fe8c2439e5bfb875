#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;

/// What the local ad network shows in place of an ad: it counts down in real time, and can be left at any moment.
class AdPlaceholder : public Component {
public:
    static void describe(Type<AdPlaceholder>& type);

    Event<> playedToTheEnd;

private:
    void onUpdate() override;

    float seconds = 5;
    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<SceneObject> whilePlaying;
    Ref<SceneObject> whenOver;
    /// Turns while game time stands still.
    Ref<SceneObject> showpiece;

    float elapsed = 0;
};

}  // namespace corvane
