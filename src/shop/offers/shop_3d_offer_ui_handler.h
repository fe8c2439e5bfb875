#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

struct ShopOffer;
class Text;

/// Writes an offer's title and one line per goods item, with its currency icon, into texts set in the scene. Each
/// description text has an image as its first child and a size fitter.
class Shop3DOfferUIHandler : public Component {
public:
    static void describe(Type<Shop3DOfferUIHandler>& type);

    void SetDisplayedOffer(const ShopOffer& displayedOffer);

    /// Goods of the same name share a line, with their amounts added.
    bool CanMergSameItems = false;
    Ref<Text> HeaderText;
    /// Top to bottom.
    std::vector<Ref<Text>> DescriptionTexts;

private:
    /// A line without an icon takes the whole width.
    static constexpr float kPlainLineWidth = 750;
    static constexpr float kIconLineX = -10;
};

}  // namespace corvane
