#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates.h"

namespace corvane {

/// The original and its copies under `parent`, `count` in all, each named `prefix` and its place from 1.
template <class T>
std::vector<Ref<T>> numberedCopies(Ref<T> original, Ref<SceneObject> parent, int count, const std::string& prefix) {
    std::vector<Ref<T>> all{original};
    while (std::ssize(all) < count) all.push_back(instantiate(original, parent));
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->object().setName(prefix + std::to_string(i + 1));
    return all;
}

}  // namespace corvane
