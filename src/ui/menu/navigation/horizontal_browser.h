#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace corvane {

class Button;
class UiRect;

/// A component that a `HorizontalBrowser` can show.
class IBrowsableElement {
public:
    virtual void SetActive(bool active) = 0;
    virtual void SetBrowsable(bool browsable) = 0;
    virtual bool IsBrowsable() const = 0;
    virtual void SetLabel(const std::string& label) = 0;

    std::string CustomTag;

protected:
    ~IBrowsableElement() = default;
};

/// A row of elements that glides until the active one is where the first one began. A swipe moves on by one browsable
/// element, and a tap picks one.
class HorizontalBrowser : public Component, public DragHandler {
public:
    using Element = Ref<IBrowsableElement>;

    static void describe(Type<HorizontalBrowser>& type);

    /// Activates the first. An element that has a button of its own handles its taps itself.
    void SetBrowsableElements(std::vector<Element> elements);
    void ActivateElement(Element element);
    void OnElementTap(Ref<Button> button);
    void Clear();

    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { suspendDrag = false; }

    Element ActiveElement;
    /// With the element's index and its tag.
    Callback<int, const std::string&> OnActivateElement;

private:
    void onStart() override;
    void onUpdate() override;
    /// -1 for one that is not in the list.
    int indexOf(Element element) const;

    Ref<UiRect> ContentPanel;

    std::vector<Element> BrowsableElements;
    Vec2 startPosition;
    /// A sideways nudge that dies away.
    float drag = 0;
    /// This gesture has had its step.
    bool suspendDrag = false;
    /// An activation is running.
    bool semaphore = false;
};

}  // namespace corvane
