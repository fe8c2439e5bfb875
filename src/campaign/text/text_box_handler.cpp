/*
 * Slides a box in and out by moving only its anchored x between hiddenX and 0. The start must have
 * measured and parked the box before displayTextDelayed fills, activates and moves it. dismissText
 * just moves it back, leaving the object active.
 */
#include "campaign/text/text_box_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr TweenTiming kMoveIn{.seconds = 0.3f, .ease = Ease::OutSine};
constexpr TweenTiming kMoveOut{.seconds = 0.3f, .ease = Ease::InSine};

}  // namespace

void TextBoxHandler::describe(Type<TextBoxHandler>& type) {
    DESCRIBE_FIELDS(type, textBoxObj, confirmButton, textBoxText);
    DESCRIBE_METHODS(type, displayTextDelayed, dismissText);
}

void TextBoxHandler::onStart() {
    // One full width left of the resting x of 0: a box 300 wide waits at -300.
    hiddenX = -textBoxObj->width();
    textBoxObj->setAnchoredPosition(textBoxObj->anchoredPosition().withX(hiddenX));
    textBoxObj->object().setActive(false);
    confirmButton->object().setActive(false);
}

Routine TextBoxHandler::displayTextDelayed(std::string text) {
    co_await WaitUtils::Realtime::WaitFor500Ms;
    textBoxText->setText(Localizer::text(text));
    textBoxObj->object().setActive(true);
    tween(textBoxObj).moveTo({0, 0, 0}).anchored().onlyX().timing(kMoveIn);
}

void TextBoxHandler::dismissText() { tween(textBoxObj).moveTo({hiddenX, 0, 0}).anchored().onlyX().timing(kMoveOut); }

}  // namespace corvane
