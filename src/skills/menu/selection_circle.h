#pragma once

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;

/// A ring that grows in and fades when shown, and swells and fades out when hidden. The first show is instant.
class SelectionCircle : public Component {
public:
    static void describe(Type<SelectionCircle>& type);

    void Select();
    void Deselect();
    bool IsSelected() const { return isSelected; }

    void updateAlpha(float alpha);
    void disableObject();

private:
    void onCreate() override;
    void stopTweens();

    bool animateFirstTime = false;
    Ref<Image> circleImage;
    bool isSelected = false;
    float showAnimLength = 0.6f;
    float hideAnimLength = 0.4f;
    Vec3 maxAnimScale{1.3f, 1.3f, 1.3f};
};

}  // namespace corvane
