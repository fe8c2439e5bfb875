#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

class Trophy;

/// A developer overlay with a row for each trophy, in the order of the "tropprog" positions: its progress, its target
/// and the share of players who hold it. Completed trophies are green. "tropdata" adds it to the hub's object and
/// "tropdata 0" takes it away; its layout is fixed when it is added.
class DebugTrophyRoomDisplay : public Component {
public:
    static void describe(Type<DebugTrophyRoomDisplay>& type);

    /// The two texts of a row, counted from 0.
    static std::string numberAndName(int row, const std::string& trophyId);
    static std::string progressAndHolders(int progress, const Trophy& trophy, float holdersPercent);
    /// Green for a completed trophy, black otherwise, both under the table's grey.
    static Color rowColor(const Trophy& trophy);

    float screenScale = 1;
    Vec2 padding;
    Vec2 chartSize;
    /// One row's.
    Vec2 labelSize;
    Rect chartRect;
    int textSize = 0;

private:
    void onCreate() override;
    void onDebugGui() override;

    Vec2 scrollPosition;
};

}  // namespace corvane
