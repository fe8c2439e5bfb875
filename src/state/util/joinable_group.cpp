#include "state/util/joinable_group.h"

#include "state/wait_utils.h"

namespace corvane {
namespace {

/// Counts a member for as long as its routine lives, so that one which is stopped does not hold the group up.
struct Membership {
    explicit Membership(int& members) : count(++members) {}
    Membership(const Membership&) = delete;
    ~Membership() { --count; }

    int& count;
};

Routine runMember(std::shared_ptr<int> numActive, Ref<Component> target, Routine routine) {
    const Membership membership(*numActive);
    co_await target->start(std::move(routine));
}

Routine waitForMembers(std::shared_ptr<int> numActive) {
    while (*numActive > 0) co_await WaitUtils::General::WaitForEndOfFrame;
}

}  // namespace

JoinableGroup JoinableGroup::With(Ref<Component> target, std::vector<Routine> routines) {
    JoinableGroup group;
    for (Routine& routine : routines) target->start(group.Add(target, std::move(routine)));
    return group;
}

Routine JoinableGroup::Add(Ref<Component> target, Routine routine) const {
    return runMember(numActive, target, std::move(routine));
}

Routine JoinableGroup::Join() const { return waitForMembers(numActive); }

}  // namespace corvane
