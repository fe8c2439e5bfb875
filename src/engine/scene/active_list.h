#pragma once

#include <string>

namespace corvane {

class SceneObject;

namespace detail {

template <class T>
struct ListLink {
    T* item = nullptr;
    ListLink* previous = nullptr;
    ListLink* next = nullptr;
};

/// The active things of one name, tag or type, oldest first. Joining and leaving allocate nothing.
template <class T>
struct ActiveList {
    ListLink<T>* first = nullptr;
    ListLink<T>* last = nullptr;

    void add(ListLink<T>& link, T& item) {
        link = {&item, last, nullptr};
        (last ? last->next : first) = &link;
        last = &link;
    }

    void remove(ListLink<T>& link) {
        if (!link.item) return;
        (link.previous ? link.previous->next : first) = link.next;
        (link.next ? link.next->previous : last) = link.previous;
        link = {};
    }
};

/// A name or tag, stored once however many objects carry it.
struct Label {
    std::string text;
    ActiveList<SceneObject> named;
    ActiveList<SceneObject> tagged;
    /// The label of this text + "(Clone)", once needed.
    Label* ofCopies = nullptr;
};

}  // namespace detail
}  // namespace corvane
