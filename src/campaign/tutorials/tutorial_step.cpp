#include "campaign/tutorials/tutorial_step.h"

#include "engine/ui/button.h"

namespace corvane {

void TutorialStep::SetEndButton(Button& button, Callback<> onClickAction) {
    button.onClick.add(onClickAction);
    // The remover stays behind, and does nothing on later taps.
    button.onClick.add(&button, [target = Ref<Button>(&button), onClickAction] {
        if (target) target->onClick.remove(onClickAction);
    });
}

}  // namespace corvane
