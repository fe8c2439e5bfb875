/*
 * Drives objectives made of several stations. Each CapturePart gathers time while its circle is
 * held and calls `onCompleted` when it has enough; CaptureParts sums up the stations for the
 * objective that owns them. A station ignores its circle until `SetActive` is called.
 */
#include "objectives/capture_part.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"

namespace corvane {
namespace {

constexpr float kPartCount = 3;

bool isOpen(const Ref<CapturePart>& part) { return !part->IsCompleted(); }

}  // namespace

void CapturePart::describe(Type<CapturePart>& type) {
    DESCRIBE_FIELDS(type, captureTimeSeconds, questProgress, progressBase);
    DESCRIBE_STATE(type, _currentCaptureTime, _completed);
}

void CapturePart::onCreate() {
    ObjectiveCommon::onCreate();
    // Shortened once, here, so that the bar and the completion test in `onUpdate` measure against
    // the same time.
    captureTimeSeconds = withFasterCompletion(captureTimeSeconds);
    progressBase->object().setActive(false);
}

void CapturePart::SetActive() {
    _isActive = true;
    progressBase->object().setActive(true);
    _objectiveCircle->object().setActive(true);
}

void CapturePart::SetColor(Color color) { _objectiveCircle->SetActiveColor(color); }

void CapturePart::onUpdate() {
    if (!_isActive) return;
    // Leaving the circle merely pauses the count; nothing takes time away again.
    if (_objectiveCircle->isActivated()) _currentCaptureTime += workThisFrame();
    if (_currentCaptureTime >= captureTimeSeconds) {
        _objectiveCircle->Shrink(0);
        _completed = true;
        // Stops the updates, so that `onCompleted` is not called again in the next frame.
        _isActive = false;
        onCompleted();
    }
    // This also runs in the frame of completion and draws the bar full, since `GetProgress` is 1
    // from then on.
    questProgress->setFillAmount(GetProgress());
}

Routine CapturePart::hideBarAfter(float delay) {
    co_await seconds(delay);
    foldBar(progressBase->object());
}

void CaptureParts::activate() const {
    for (const Ref<CapturePart>& part : parts) part->SetActive();
}

void CaptureParts::setColor(Color color) const {
    for (const Ref<CapturePart>& part : parts) part->SetColor(color);
}

float CaptureParts::progress() const {
    float sum = 0;
    for (const Ref<CapturePart>& part : parts) sum += part->GetProgress();
    // With one station done, one half done and one untouched this is (1 + 0.5 + 0) / 3 = 0.5.
    return sum / kPartCount;
}

int CaptureParts::remaining() const { return static_cast<int>(std::ranges::count_if(parts, isOpen)); }

const ObjectiveCircle& CaptureParts::nextCircle(const ObjectiveCircle& last) const {
    // Stations can be finished in any order; this goes back to the earliest one in the tree that
    // is still open.
    const auto next = std::ranges::find_if(parts, isOpen);
    return next == parts.end() ? last : (*next)->objectiveCircle();
}

}  // namespace corvane
