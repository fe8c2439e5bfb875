#pragma once

#include "engine/scene/component.h"

namespace corvane {

class HealthBarElement;

/// Gives its unit a floating bar for its health and, on a gear item, for the time it has left.
class HealthBarAssigner : public Component {
public:
    static void describe(Type<HealthBarAssigner>& type);

    /// None outside a level.
    Ref<HealthBarElement> element() const { return _element; }

private:
    void onCreate() override;
    void onEnable() override { showElement(true); }
    void onDisable() override { showElement(false); }
    void onDestroy() override;

    void showElement(bool shown);

    bool ShowHealth = true;
    Ref<HealthBarElement> _element;
};

}  // namespace corvane
