#pragma once

#include "engine/core/color.h"
#include "objectives/objective_common.h"

namespace corvane {

/// One of several stations of an objective, with a circle and a bar of its own. Time spent on it is never lost.
class CapturePart : public ObjectiveCommon {
public:
    static void describe(Type<CapturePart>& type);

    void SetActive();
    void SetColor(Color color);
    float GetProgress() const { return _completed ? 1 : inverseLerp(0, captureTimeSeconds, _currentCaptureTime); }
    bool IsCompleted() const { return _completed; }
    const ObjectiveCircle& objectiveCircle() const { return *_objectiveCircle; }

protected:
    void onCreate() override;
    void onUpdate() override;

    virtual void onCompleted() = 0;
    Routine hideBarAfter(float delay);

private:
    float captureTimeSeconds = 0;
    /// The bar's fill and its frame.
    Ref<Image> questProgress;
    Ref<Image> progressBase;

    bool _isActive = false;
    bool _completed = false;
    float _currentCaptureTime = 0;
};

/// The stations below an objective, in the order of its tree. There are meant to be three.
class CaptureParts {
public:
    CaptureParts() = default;
    explicit CaptureParts(const SceneObject& objective) : parts(objective.findAllInChildren<CapturePart>()) {}

    void activate() const;
    void setColor(Color color) const;
    /// Each counts for a third.
    float progress() const;
    int remaining() const;
    /// That of the first one still to do, or else `last`.
    const ObjectiveCircle& nextCircle(const ObjectiveCircle& last) const;

private:
    std::vector<Ref<CapturePart>> parts;
};

}  // namespace corvane
