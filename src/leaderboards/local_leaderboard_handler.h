#pragma once

#include "engine/scene/component.h"
#include "ui/scrolling/snap_group.h"

namespace corvane {

class UiRect;

/// The list of a league's board. The reward icon of a group of its rows is pinned to its snap rectangle while the
/// group scrolls past.
class LocalLeaderboardHandler : public Component, public ISnapParent {
public:
    static void describe(Type<LocalLeaderboardHandler>& type);

    Ref<UiRect> GetSnapParent() override { return snapParent; }

private:
    Ref<UiRect> snapParent;
};

}  // namespace corvane
