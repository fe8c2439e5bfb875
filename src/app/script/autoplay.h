#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

namespace corvane {

class IObjectiveHandler;
class SceneObject;
class ShootingHandler;

/// Plays missions as a fair player would: it sees the level, but acts only by putting fingers on the stick, the attack
/// button and the gear slots. It needs one of the stick schemes, and rests whenever no mission is running.
class Autoplay : public Tracked {
public:
    enum class Mode { Off, MandatoryObjectives, AllObjectives };

    void setMode(Mode newMode);
    /// Once before every frame.
    void think();

private:
    /// A made-up finger that remembers whether it is down.
    class Finger {
    public:
        explicit Finger(int fingerId) : id(fingerId) {}

        bool isDown() const { return position.has_value(); }
        /// Lands there, or slides there if it is down already.
        void touch(Vec2 pixel);
        void lift();

    private:
        int id;
        std::optional<Vec2> position;
    };

    /// The living enemies near the hero.
    struct Threats {
        int count = 0;
        /// Leads away from them, and is longer the nearer they are.
        Vec3 escape;
    };

    void rest();
    bool followLesson();
    Ref<IObjectiveHandler> chooseObjective() const;
    static Threats senseThreats(Vec3 position);
    Vec3 wayTowards(const IObjectiveHandler& objective, const SceneObject& hero);
    Vec3 followPath(Vec3 position, Vec3 goal);
    Vec3 freedIfStuck(Vec3 position, Vec3 direction);
    void steer(Vec3 direction);
    void shoot(const ShootingHandler& gun);
    void useGear(const Threats& threats);

    Mode mode = Mode::Off;
    Finger stickFinger{10};
    Finger attackFinger{11};
    Finger gearFinger{12};
    /// Its own, so that watching changes none of the game's luck.
    RandomGenerator random;

    std::vector<Vec3> path;
    float nextPathTime = 0;
    Vec3 lastCheckedPosition;
    float nextStuckCheckTime = 0;
    Vec3 sidestep;
    bool isLettingGunCool = false;
    std::size_t nextSlot = 0;
    float nextGearTime = 0;
    /// Real time at which a lesson began to wait for a button.
    std::optional<float> lessonSince;
};

}  // namespace corvane
