#pragma once

namespace corvane {

/// A mover that is told which projectile of its volley it moves.
class IBulletOfGroup {
public:
    virtual void SetNumber(int numberInVolley) = 0;

protected:
    virtual ~IBulletOfGroup() = default;
};

}  // namespace corvane
