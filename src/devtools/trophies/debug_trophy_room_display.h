#pragma once

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

/// A developer overlay that lists every trophy in the order of the "tropprog" positions: its progress, whether it
/// waits to be claimed, and how many players hold it.
class DebugTrophyRoomDisplay : public Component {
public:
    static void describe(Type<DebugTrophyRoomDisplay>& type);

private:
    void onDebugGui() override;

    Vec2 scroll;
};

}  // namespace corvane
