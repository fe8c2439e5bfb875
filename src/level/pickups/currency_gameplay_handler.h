#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;

/// A counter of the mission's HUD that is parked above the top edge and slides in when it matters. Its panel is
/// anchored to that edge, with the pivot in its middle. It moves on game time; only the wait before it leaves again is
/// counted in real time, so that a pause does not make it stay.
class CurrencyGameplayHandler : public Component {
public:
    static void describe(Type<CurrencyGameplayHandler>& type);

    void ShowCurrencyCounter();
    void HideCounter();
    /// The number shakes and flashes red.
    void ShowLackOfCurrency();

protected:
    /// Parks the counter, and prepares its slides from where it stands then.
    void Init();
    Routine hideAfterAWhile();
    void showCount(int count);
    /// In the world, from where the panel is now to where it is when shown.
    Vec3 slideStillToCome() const;

    float _tweenDelay = 0.75f;
    Ref<Image> counter;
    Ref<Text> countText;
    /// Where the slide-out and the slide-in take the panel, once prepared.
    std::optional<Vec2> _currencyHideArgs;
    std::optional<Vec2> _currencyShowArgs;
    /// Where the number stood, and how large it was, before its first shake; every shake starts from there.
    Vec3 startPos;
    Vec3 startScale;

private:
    void slideTo(Vec2 place);
};

}  // namespace corvane
