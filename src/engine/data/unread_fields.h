#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

/// While one is alive, stored data (read with `isStrict` false) is taken field by field: a field of a record that
/// cannot be read keeps the value it had and is listed here, and the rest is read. Content is still refused whole.
class UnreadFields {
public:
    UnreadFields() : outer(std::exchange(innermost(), this)) {}
    ~UnreadFields() { innermost() = outer; }
    UnreadFields(const UnreadFields&) = delete;
    UnreadFields& operator=(const UnreadFields&) = delete;

    /// The one of this thread that was made last, or none.
    static UnreadFields* current() { return innermost(); }

    /// "outer.inner: what is wrong", in the order found.
    std::vector<std::string> problems;
    /// The fields being read, outermost first.
    std::vector<std::string_view> path;

private:
    static UnreadFields*& innermost() {
        thread_local UnreadFields* fields = nullptr;
        return fields;
    }

    UnreadFields* outer;
};

}  // namespace corvane
