#pragma once

#include <array>
#include <vector>

#include "engine/physics/detail/fixture.h"

namespace corvane::physics {

enum class ContactStage { Enter, Stay, Exit };

/// The contact callbacks of one step. They wait until the step is over, so that they may change anything.
class ContactReports {
public:
    /// Drops what nobody listens to. The gap's normal leads to the first fixture.
    void add(ContactStage stage, const Fixture& first, const Fixture& second, const Gap& gap);
    /// A report is void if an earlier callback switched off either collider: a bullet hits only once.
    void deliver();

private:
    struct Side {
        Ref<Collider> collider;
        /// The body's object, when that is not the collider's own.
        Ref<SceneObject> carrier;
        unsigned life = 0;

        bool isCurrent() const { return collider && Fixture::of(*collider)->life == life; }
    };

    struct Report {
        ContactStage stage;
        bool isTrigger;
        std::array<Side, 2> sides;
        Vec3 point;
        Vec3 normal;
    };

    static void tell(SceneObject& object, const Report& report, const Collision& collision);

    std::vector<Report> reports;
};

}  // namespace corvane::physics
