#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;

/// A counter of the mission's HUD that is parked above the top edge and slides in when it matters. Its panel is
/// anchored to that edge, with the pivot in its middle. It moves in real time, so a pause does not strand it.
class CurrencyGameplayHandler : public Component {
public:
    static void describe(Type<CurrencyGameplayHandler>& type);

    void ShowCurrencyCounter();
    void HideCounter();
    /// The number shakes and flashes red.
    void ShowLackOfCurrency();

protected:
    /// Parks the counter.
    void Init();
    Routine hideAfterAWhile();
    void showCount(int count);
    /// In the world, from where the panel is now to where it is when shown.
    Vec3 slideStillToCome() const;

    float _tweenDelay = 0.75f;
    Ref<Image> counter;
    Ref<Text> countText;
    /// Where the number stood, and how large it was, before its first shake; every shake starts from there.
    Vec3 startPos;
    Vec3 startScale;

private:
    Vec2 placeAt(float heights) const;
    void slideTo(float heights);
};

}  // namespace corvane
