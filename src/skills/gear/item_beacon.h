#pragma once

#include "engine/scene/component.h"
#include "state/config/pool_ids.h"

namespace corvane {

class Image;
class LineRenderer;

/// Marks where an item will fall from orbit, with a ring that fills and a line of light.
class ItemBeacon : public Component {
public:
    static void describe(Type<ItemBeacon>& type);

    /// It goes back to its pool after that many seconds.
    void init(float time);

private:
    void onStart() override;
    void onUpdate() override;
    void vanish();

    Ref<Image> fill;
    PoolIds destroyEffect = PoolIds::POOLED_UNNASSIGNED;
    float DestroyEffectScale = 1;

    Ref<LineRenderer> _lineRenderer;
    float _time = 0;
    float _startStamp = 0;
    float _lineHeight = 0;
};

}  // namespace corvane
