#include "state/util/joinable_group.h"

#include "state/wait_utils.h"

namespace corvane {
namespace {

/// A member counts until its routine has finished. One that is cut off, with its host's object, never finishes and
/// holds the group up for good.
Routine runMember(std::shared_ptr<int> numActive, Ref<Component> target, Routine routine) {
    ++*numActive;
    co_await target->start(std::move(routine));
    --*numActive;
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
