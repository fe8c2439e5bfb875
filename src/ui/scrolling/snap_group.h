#pragma once

#include "engine/scene/component.h"

namespace corvane {

class UiRect;

/// A list that offers a rectangle to which a group's icon is pinned.
class ISnapParent {
public:
    virtual Ref<UiRect> GetSnapParent() = 0;

protected:
    ~ISnapParent() = default;
};

/// Keeps the reward icon of a group of rows inside the group, and pins it to the list's snap rectangle while the group
/// scrolls past that.
class SnapGroup : public Component {
public:
    static void describe(Type<SnapGroup>& type);

    void correctRewardPosition();
    void snapTrophyToCenter();

    /// Without one the icon is never pinned.
    Ref<ISnapParent> snapParent;

private:
    void onCreate() override;
    void onUpdate() override { snapTrophyToCenter(); }

    /// The icon's home.
    Ref<UiRect> parent;
    Ref<UiRect> trophy;
    Ref<UiRect> rect;
    bool snapToCenter = false;
};

}  // namespace corvane
