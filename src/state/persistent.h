#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The base of a manager `T` whose first copy lives for the whole run while later ones destroy themselves.
///
///     void Localizer::onCreate() {
///         if (!claimInstance()) return;
///         ...
///     }
///
/// A manager with nothing else to do at creation needs no `onCreate`.
template <class T>
class Persistent : public Component {
public:
    /// None until the first one has been created.
    static Ref<T> Instance() { return instance; }

protected:
    void onCreate() override { claimInstance(); }

    /// Makes this the live manager and keeps its object across scenes. If there already is one, it destroys this
    /// object instead, before it can start, and gives false.
    bool claimInstance() {
        if (instance) {
            destroy(object());
            return false;
        }
        instance = static_cast<T*>(this);
        object().keepAcrossScenes();
        return true;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace corvane
