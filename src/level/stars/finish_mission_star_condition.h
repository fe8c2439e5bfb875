#pragma once

#include "level/stars/star_condition_script.h"

namespace corvane {

class MissionTimerHandler;

/// Leave the planet, within the seconds that the parameter gives, if it gives any.
class FinishMissionStarCondition : public StarConditionScript {
public:
    static void describe(Type<FinishMissionStarCondition>& type);

    void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) override;
    void setStarConditionValue(const std::string& newValue) override;
    std::string getDescription() override;
    float getProgress() override { return _failure ? 0 : 1; }
    bool hasTimer() const override { return maximumTime > 0; }
    void update() override;

private:
    int maximumTime = 0;
    Ref<MissionTimerHandler> _timerHandler;
};

}  // namespace corvane
