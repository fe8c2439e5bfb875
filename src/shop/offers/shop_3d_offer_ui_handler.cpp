/*
 * Turns an offer into text lines and spreads them over the description texts of the scene.
 * `linesOf` first reduces the goods to lines, merged by name if asked; `SetDisplayedOffer` then
 * fills one text per line and adjusts its icon, position and width. Every property that depends on
 * the icon is set again on each call, except the width, which only plain lines set.
 */
#include "shop/offers/shop_3d_offer_ui_handler.h"

#include <map>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/localization/localizer.h"
#include "shop/store/shop_item.h"
#include "shop/store/shop_offer.h"

namespace corvane {
namespace {

struct Line {
    AssetRef<ShopItem> goods;
    int amount = 0;
};

/// One line per goods item, or per name when goods of the same name merge.
std::vector<Line> linesOf(const ShopOffer& offer, bool merge) {
    std::vector<Line> lines;
    std::map<std::string, std::size_t> lineOfName;
    for (const AssetRef<ShopItem>& goods : offer.ShopItems) {
        if (!goods) continue;
        if (!merge) {
            lines.push_back({goods, goods->GetAmount()});
            continue;
        }
        const auto [found, opened] = lineOfName.try_emplace(goods->Name, lines.size());
        if (opened) {
            lines.push_back({goods, goods->GetAmount()});
        } else {
            lines[found->second].amount += goods->GetAmount();
        }
    }
    return lines;
}

}  // namespace

void Shop3DOfferUIHandler::describe(Type<Shop3DOfferUIHandler>& type) {
    DESCRIBE_FIELDS(type, CanMergSameItems, HeaderText, DescriptionTexts);
}

void Shop3DOfferUIHandler::SetDisplayedOffer(const ShopOffer& displayedOffer) {
    HeaderText->setText(Localizer::text(displayedOffer.Name));
    const std::vector<Line> lines = linesOf(displayedOffer, CanMergSameItems);
    for (std::size_t index = 0; index < DescriptionTexts.size(); ++index) {
        Text& text = *DescriptionTexts[index];
        // Texts beyond the last line are switched off, and lines beyond the last text are not
        // shown.
        text.object().setActive(index < lines.size());
        if (index >= lines.size()) continue;

        const Line& line = lines[index];
        // A merged line has to pass its summed amount, since the goods item it holds is just the
        // first of that name and knows its own amount alone.
        const std::string description = CanMergSameItems ? line.goods->GetLocalizedDescriptionFixedAmount(line.amount)
                                                         : line.goods->GetLocalizedDescription();
        // Descriptions mark a line break with a backslash and a capital N, two characters that
        // become one newline here.
        text.setText(replaceAll(description, "\\N", "\n"));

        const std::vector<Ref<SceneObject>> children = text.object().children();
        const Ref<Image> icon = children.empty() ? nullptr : children.front()->find<Image>();
        const Ref<SizeFitter> fitter = text.find<SizeFitter>();
        const bool hasIcon = static_cast<bool>(line.goods->CurrencyIcon);
        if (icon) {
            icon->object().setActive(hasIcon);
            if (hasIcon) icon->sprite = line.goods->CurrencyIcon;
        }
        // The fitter is off for a plain line, whose width is fixed below.
        if (fitter) fitter->setEnabled(hasIcon);
        const Vec3 position = text.object().localPosition();
        text.object().setLocalPosition(position.withX(hasIcon ? kIconLineX : 0));
        if (!hasIcon) text.uiRect().setWidth(kPlainLineWidth);
    }
}

}  // namespace corvane
