#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class StarConditionScript;
class Text;
struct StarCondition;

/// A star's row in the objective tracker (Prefabs/Hud/StarRow). The star is judged only while its row is active.
class StarConditionHandler : public Component {
public:
    static void describe(Type<StarConditionHandler>& type);

    /// Starts judging the condition.
    void setStarCondition(const StarCondition& starCondition, bool starObtained);
    const AssetRef<StarConditionScript>& getStarConditionScript() const { return _starConditionScript; }
    bool isSuccess() const;

private:
    void onEnable() override { subscribe(); }
    void onDisable() override { unsubscribe(); }
    void onUpdate() override;

    void subscribe();
    void unsubscribe();
    void onSuccessAction();
    void onFailureAction();

    Ref<Text> description;
    Ref<Image> starIcon;
    Ref<Image> starIconBg;
    Ref<Image> starProgressFill;
    Ref<Image> colorDot;

    AssetRef<StarConditionScript> _starConditionScript;
};

}  // namespace corvane
