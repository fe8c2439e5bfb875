#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// The banner that names a completed objective.
class ObjectivePopup : public Component {
public:
    Ref<Text> objectiveName;
    Ref<Text> textHead;
};

}  // namespace corvane
