#pragma once

#include <cstddef>
#include <vector>

namespace corvane::physics {

/// A set of things that each remember their place in it (-1 when outside), so that joining and leaving take no search.
template <class T, int T::* Index>
class IndexedList {
public:
    bool contains(const T& item) const { return item.*Index >= 0; }

    void add(T& item) {
        if (contains(item)) return;
        item.*Index = static_cast<int>(items.size());
        items.push_back(&item);
    }

    /// The last item takes its place.
    void remove(T& item) {
        if (!contains(item)) return;
        items.back()->*Index = item.*Index;
        items[item.*Index] = items.back();
        items.pop_back();
        item.*Index = -1;
    }

    void clear() {
        for (T* item : items) item->*Index = -1;
        items.clear();
    }

    std::size_t size() const { return items.size(); }
    T& operator[](std::size_t index) const { return *items[index]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T*> items;
};

}  // namespace corvane::physics
