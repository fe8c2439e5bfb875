#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/screen_area.h"

namespace corvane {

/// Where a text's lines are drawn, in the units that every screen canvas shares.
inline Rect screenAreaOfLines(const Text& text) {
    const Rect drawn = text.drawnArea();
    Vec2 low{kInfinity, kInfinity}, high{-kInfinity, -kInfinity};
    for (const Vec2 corner : std::array{drawn.min(), drawn.max()}) {
        const Vec2 point = text.object().toWorld(Vec3::fromXY(corner)).xy();
        low = componentMin(low, point);
        high = componentMax(high, point);
    }
    return Rect::fromMinMax(low, high);
}

/// What keeps the texts shown in a tile from being read, one line each for a test's message: a text that does not fit
/// its box, shrunk as far as it may be, or whose lines run out of their frame (the nearest of its parents that draws an
/// image, or else the tile), into another text, or under a button that does not hold them.
inline std::vector<std::string> unreadableTexts(const SceneObject& tile) {
    // Rectangles that only touch, or cross by less than this, do not clash.
    constexpr float kTouching = 0.5f;
    const auto clash = [](const Rect& a, const Rect& b) { return a.overlaps(b.expanded(-kTouching)); };
    const auto shown = [](const Text& text) { return text.isActiveAndEnabled() && !text.text().empty(); };

    std::vector<std::string> faults;
    const std::vector<Ref<Text>> texts = tile.findAllInChildren<Text>();
    const std::vector<Ref<Button>> buttons = tile.findAllInChildren<Button>();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& text = *texts[i];
        if (!shown(text)) continue;
        const std::string said = text.object().name() + " \"" + text.text() + "\"";
        if (!text.fitsItsRect()) faults.push_back(said + " does not fit its box");
        const Rect lines = screenAreaOfLines(text);

        Ref<SceneObject> frame = text.object().parent();
        while (frame && frame.get() != &tile && !frame->find<Image>()) frame = frame->parent();
        const SceneObject& framing = frame ? *frame : tile;
        if (screenAreaOf(framing).expanded(kTouching).intersection(lines) != lines)
            faults.push_back(said + " runs out of " + framing.name());

        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (shown(*texts[j]) && clash(lines, screenAreaOfLines(*texts[j])))
                faults.push_back(said + " runs into " + texts[j]->object().name());
        }
        for (const Ref<Button>& button : buttons) {
            if (!button->isActiveAndEnabled() || text.object().isInside(button->object())) continue;
            if (clash(lines, screenAreaOf(button->object())))
                faults.push_back(said + " runs under " + button->object().name());
        }
    }
    return faults;
}

}  // namespace corvane
