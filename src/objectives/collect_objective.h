#pragma once

#include "objectives/circle_objective.h"

namespace corvane {

/// An objective whose bar fills while its circle is held, drains while it is not, and once full has collected
/// something.
class CollectObjective : public CircleObjective {
public:
    static void describe(Type<CollectObjective>& type);

    /// The share of this one's own time, whatever else the objective waits for.
    float ownProgress() const;

protected:
    void onCreate() override;
    void onUpdate() override;

    virtual void onCollected() = 0;

    /// The designer's bar and prompts, which each kind names as its templates do.
    struct Parts {
        const Ref<SceneObject>& bar;
        const Ref<Image>& fill;
        /// The keys of the prompts outside and inside the circle.
        const std::string& outsideText;
        const std::string& insideText;
        bool disableColliderWhenCompleted;
    };
    virtual Parts parts() const = 0;

    bool _collected = false;

private:
    void fill();
    void drain();
    void collect();

    float collectTime = 0;

    std::string _textDisplay;
    std::string _textProgress;
    float _currentCollectTime = 0;
};

}  // namespace corvane
