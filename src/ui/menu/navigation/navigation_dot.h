#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;

/// One dot of a page indicator, which grows and brightens while its page is shown.
class NavigationDot : public Component {
public:
    static void describe(Type<NavigationDot>& type);

    void SetActive(bool active);

private:
    void highlight(float value);

    Ref<Image> CircleIcon;
    float animValue = 0;
    bool isActive = false;
};

}  // namespace corvane
