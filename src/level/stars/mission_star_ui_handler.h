#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Text;
struct StarCondition;

/// One of a mission's three stars on the galaxy map. Mission numbers count from 1.
class MissionStarUIHandler : public Component {
public:
    static void describe(Type<MissionStarUIHandler>& type);

    /// Shows the star and what earns it.
    void SetStarCondition(const StarCondition& starCondition, int missionNumber);
    void SetStarState(int missionNumber);

private:
    /// May be none.
    Ref<Text> StarConditionText;
    Ref<SceneObject> CompletedStar;
    Ref<SceneObject> EmptyStar;
    int StarIndex = 0;
};

}  // namespace corvane
