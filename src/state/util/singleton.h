#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/templates.h"

namespace corvane {

/// A further base for a `Singleton` that is copied from a template. Declare a `path` of your own, or else the template
/// is at the class's name.
struct SingletonLoadPrefab {
    static constexpr std::string_view path{};
};

/// A further base for a `Singleton` that goes with its scene.
struct SingletonDestroyOnLoad {};

/// The base of a component `T` that makes itself when first asked for. Managers that a scene sets up are `Persistent`.
template <class T>
class Singleton : public Component {
public:
    /// None only when the template holds no `T`.
    static Ref<T> Instance() {
        if (instance) return instance;
        if constexpr (std::derived_from<T, SingletonLoadPrefab>) {
            if (const auto original = loadTemplate(T::path.empty() ? typeName<T>() : T::path)) instantiate(original);
        } else {
            SceneObject::create(typeName<T>())->template add<T>();
        }
        return instance;
    }

protected:
    void onCreate() override {
        if (instance) return destroy(object());
        instance = static_cast<T*>(this);
        if constexpr (!std::derived_from<T, SingletonDestroyOnLoad>) object().keepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};

}  // namespace corvane
