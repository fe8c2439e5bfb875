#pragma once

#include <string_view>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class Sprite;
class Text;

/// A price tag. Its template is Prefabs/Menu/Price.
class CurrencyDisplay : public Component {
public:
    static void describe(Type<CurrencyDisplay>& type);

    /// "HC" is gems, and anything else coins.
    void SetDisplayedCurrency(std::string_view currencyID, int amount);

    Ref<Text> AmountText;
    Ref<Image> Icon;

private:
    AssetRef<Sprite> HCSprite, SCSprite;
};

}  // namespace corvane
