#pragma once

#include "combat/bars/floating_element.h"

namespace corvane {

class Image;
class Text;

/// The bars above a unit. Whoever asks the level for one hands its parts to the components that fill them.
class HealthBarElement : public FloatingElement {
public:
    static void describe(Type<HealthBarElement>& type);

    Ref<SceneObject> healthBase;
    Ref<Image> healthFill;
    Ref<SceneObject> reloadBase;
    Ref<Image> reloadFill;
    Ref<SceneObject> timerBase;
    Ref<Image> timerFill;
    /// The plate behind the text, which is hidden at the start and follows the text's width.
    Ref<UiRect> textBase;
    Ref<Text> text;
    float offsetY = 75;

private:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace corvane
