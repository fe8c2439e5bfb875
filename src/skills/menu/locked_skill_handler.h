#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/vector.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Button;
class Image;
class Skill;
class Sprite;
class Text;
class UiRect;

/// A box that says what unlocks a skill, with a button to buy it when it is for sale. Any screen may place one.
class LockedSkillHandler : public Component {
public:
    static void describe(Type<LockedSkillHandler>& type);

    /// Does nothing for an unlocked skill.
    void SetLockedSkill(const AssetRef<Skill>& skill);
    /// Replaces whatever the unlock button did.
    void SetActionOnClick(Callback<> action);
    /// "HC" is gems, anything else coins.
    void SetDisplayedCurrency(std::string_view currencyId, int amount);

private:
    /// Room for the info text without a button below it.
    static constexpr float kInfoPadding = 30;

    void onCreate() override;

    AssetRef<Sprite> HCSprite, SCSprite;
    Ref<Text> AmountText;
    Ref<Image> Icon;
    Ref<Button> UnlockButton;
    Ref<Text> LockedSkillInfo;
    Ref<UiRect> rectTransform;
    Vec2 startSize;
};

}  // namespace corvane
