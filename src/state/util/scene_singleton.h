#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The base of a component `T` that a scene holds at most one of.
template <class T>
class SceneSingleton : public Component {
public:
    /// None in a scene without one.
    static Ref<T> Instance() {
        if (!_instance) _instance = findAny<T>();
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace corvane
