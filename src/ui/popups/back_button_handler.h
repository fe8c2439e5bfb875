#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// In a mission the back key pauses and resumes, unless a screen has set an action for it.
class BackButtonHandler : public Component {
private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace corvane
