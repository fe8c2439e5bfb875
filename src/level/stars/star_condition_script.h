#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/data/asset.h"

namespace corvane {

class Image;
class Text;

/// A kind of star condition. One shared object serves every mission, and holds the state of the one being played.
class StarConditionScript : public Asset {
public:
    static void describe(Type<StarConditionScript>& type);

    /// Starts judging a mission, and takes the parts of the HUD row that shows it.
    virtual void init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description);
    virtual float getProgress() { return 0; }
    virtual std::string getDescription() { return {}; }
    virtual void update() {}
    virtual bool getIsSuccess() { return _success; }
    virtual bool getIsFailure() { return _failure; }
    /// Takes a mission's parameter, whose form depends on the kind.
    virtual void setStarConditionValue(const std::string& /*newValue*/) {}
    virtual bool hasTimer() const { return false; }

    /// How remote configuration names the kind; may be empty.
    std::string remoteId;
    Event<> onSuccess;
    Event<> onFailure;

protected:
    /// A row shows a result on the parts that the kind holds, which are those of the row that bound it last.
    friend class StarConditionHandler;

    /// Each sets its flag and, the first time, tells the listeners.
    void succeed();
    void fail();
    /// For the kinds that are won by getting off the planet without having failed.
    void succeedWhenPodLeaves();
    void showProgress(float share) const;

    Ref<Image> progressFillImage;
    Ref<Text> descriptionText;
    Ref<Image> starImage;
    bool _success = false;
    bool _failure = false;
    bool _successEvaluated = false;
};

}  // namespace corvane
