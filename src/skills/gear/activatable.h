#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;

/// A gear item in play.
// TODO(skills): its owner, its activation and its end.
class Activatable : public Component {
public:
    /// The bar of the time that is left, shown while the item is activated.
    Ref<SceneObject> durationFillBase;
    Ref<Image> durationFill;
};

}  // namespace corvane
