/*
 * Collects the rects whose layout rules must run and applies them in rounds once the layout phase
 * comes, then reports the texts that changed, so that listeners hear of a text after the rules
 * have moved things.
 */
#include "engine/ui/layout_queue.h"

#include "engine/core/run_state.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

/// Rules that contradict each other would go on for ever; what is left waits for the next frame.
constexpr int kMaxRounds = 24;

}  // namespace

LayoutQueue::LayoutQueue() { Engine::onPhase(Phase::Layout, {this, &LayoutQueue::finishFrame}); }

void LayoutQueue::add(const SceneObject& object) {
    if (!object.isActive() || !object.find<LayoutRule>()) return;
    const Ref<UiRect> rect = object.find<UiRect>();
    // The flag falls just before the rules run, so a rect waits at most once, yet a rule may queue
    // it again for the next round.
    if (rect && !std::exchange(rect->_awaitsLayout, true)) runState<LayoutQueue>().waiting.push_back(rect);
}

void LayoutQueue::noteShown(const Text& text) {
    if (textShown.hasListeners() && std::ranges::find(changedTexts, Ref(text)) == changedTexts.end()) {
        changedTexts.emplace_back(text);
    }
}

void LayoutQueue::settle() {
    for (int round = 0; round < kMaxRounds && !waiting.empty(); ++round) {
        for (const Ref<UiRect>& rect : std::exchange(waiting, {})) {
            if (!rect) continue;
            rect->_awaitsLayout = false;
            rect->object().forEach<LayoutRule>([this](LayoutRule& rule) {
                if (!rule.isActiveAndEnabled()) return;
                rule.apply();
                ++rulesApplied;
            });
        }
    }
}

void LayoutQueue::finishFrame() {
    settle();
    // The list is taken out first, so a text noted by a listener waits for the next frame instead
    // of disturbing this loop.
    for (const Ref<const Text>& text : std::exchange(changedTexts, {})) {
        if (text && text->isActiveAndEnabled()) textShown(*text);
    }
}

}  // namespace corvane
