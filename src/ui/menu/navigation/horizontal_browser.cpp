/*
 * Slides a content panel so that the active element comes to rest where the first one sits. Taps
 * and swipes both end in ActivateElement(), which switches the elements and reports the change,
 * but moves nothing itself. The movement happens in onUpdate(), which works out the target afresh
 * each frame from the active element and the fading nudge of a swipe.
 */
#include "ui/menu/navigation/horizontal_browser.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr float kNudgePerPixel = 10;
constexpr float kLargestNudge = 100;
constexpr float kNudgeDecay = 10;
constexpr float kGlideRate = 5;
// Caps the glide at 5 * 0.1 = 0.5 of the remaining distance per frame, so a long frame cannot
// carry the panel past its target.
constexpr float kLongestFrame = 0.1f;

Ref<UiRect> rectOf(HorizontalBrowser::Element element) {
    const Ref<Component> component = element.as<Component>();
    return component ? component->find<UiRect>() : nullptr;
}

}  // namespace

void HorizontalBrowser::describe(Type<HorizontalBrowser>& type) { DESCRIBE_FIELDS(type, ContentPanel); }

// Later targets are offsets from this resting position, so it is read before the panel has been
// moved.
void HorizontalBrowser::onStart() { startPosition = ContentPanel->anchoredPosition(); }

void HorizontalBrowser::SetBrowsableElements(std::vector<Element> elements) {
    BrowsableElements = std::move(elements);
    if (BrowsableElements.empty()) return Clear();
    ActivateElement(BrowsableElements.front());
    for (const Element& element : BrowsableElements) {
        SceneObject& tile = element.as<Component>()->object();
        // Also keeps a tile from getting a second tap handler when it is passed in again, as it
        // then has the button added below.
        if (tile.find<Button>()) continue;
        const Ref<Button> button = tile.add<Button>();
        button->onClick.add(this, [this, button] { OnElementTap(button); });
    }
}

void HorizontalBrowser::ActivateElement(Element element) {
    // The semaphore is taken last, so a rejected call does not leave it set. While it is set,
    // calls made from SetActive() or the callback are ignored.
    if (!object().isActive() || !element || !element->IsBrowsable() || std::exchange(semaphore, true)) return;
    guarded([&] {
        for (const Element& other : BrowsableElements) {
            if (other != element) other->SetActive(false);
        }
        ActiveElement = element;
        element->SetActive(true);
        OnActivateElement(indexOf(element), element->CustomTag);
    });
    semaphore = false;
}

void HorizontalBrowser::OnElementTap(Ref<Button> button) {
    const Element element = button->find<IBrowsableElement>();
    if (element == ActiveElement) return;
    ActivateElement(element);
    if (element->IsBrowsable()) playSound(SoundIds::SOUND_BUTTONS);
}

void HorizontalBrowser::Clear() {
    BrowsableElements.clear();
    ActiveElement = nullptr;
}

int HorizontalBrowser::indexOf(Element element) const {
    const auto found = std::ranges::find(BrowsableElements, element);
    return found == BrowsableElements.end() ? -1 : static_cast<int>(found - BrowsableElements.begin());
}

void HorizontalBrowser::onDrag(const PointerEvent& event) {
    const int active = indexOf(ActiveElement);
    // Later events of the same gesture stop here until onDragEnd() clears the flag, so one swipe
    // gives one step and one nudge.
    if (std::exchange(suspendDrag, true) || active < 0) return;
    drag = std::clamp(kNudgePerPixel * event.delta.x, -kLargestNudge, kLargestNudge);
    if (event.delta.x == 0) return;

    // A swipe to the left moves to higher indices. From element 1, with element 2 not browsable,
    // it activates element 3.
    const int step = event.delta.x < 0 ? 1 : -1;
    for (int index = active + step; index >= 0 && index < std::ssize(BrowsableElements); index += step) {
        const Element next = BrowsableElements[static_cast<std::size_t>(index)];
        if (next->IsBrowsable()) return ActivateElement(next);
    }
}

void HorizontalBrowser::onUpdate() {
    Vec2 targetPosition = startPosition + Vec2{drag, 0};
    // With the first element at x 0 and the active one at 600, the panel heads for 600 to the left
    // of its start.
    if (const Ref<UiRect> active = rectOf(ActiveElement); active && !BrowsableElements.empty())
        targetPosition -= active->anchoredPosition() - rectOf(BrowsableElements.front())->anchoredPosition();

    drag *= 1 - kNudgeDecay * Time::delta();
    const Vec2 position = ContentPanel->anchoredPosition();
    const float glide = kGlideRate * std::min(Time::delta(), kLongestFrame);
    ContentPanel->setAnchoredPosition(position + (targetPosition - position) * glide);
}

}  // namespace corvane
