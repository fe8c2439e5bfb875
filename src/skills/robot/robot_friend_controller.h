#pragma once

#include <string>
#include <vector>

#include "enemies/ai_handler.h"

namespace corvane {

class IngameTextHandler;

/// The robot companion's brain. It follows the hero and takes over his target, then prefers the best enemy in its own
/// range, and now and then says something.
class RobotFriendController : public AIHandler {
public:
    static void describe(Type<RobotFriendController>& type);

    void findTarget() override;
    void attackedBy(Ref<SceneObject> /*attacker*/) override {}
    void reset() override;

    /// The least seconds between two remarks; 0 or less for none.
    float commentDeltaTime = 0;
    /// The greatest extra wait, in seconds, before a remark that is due is made.
    float maxCommentRandomDelay = 0;

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void takeClassValues();
    void applyDamageBoost();
    void spawnDelay();
    void spawnEnd();
    void robotDied();

    void takeOverTarget();
    void keepUpWithHero();
    void considerRemark();
    Routine showText();

    /// The keys of its remarks are the prefix and a number from 0 to this.
    int LastIdNumber = 29;
    std::string IdPrefix = "ROBO_COMMENTS_";

    std::vector<std::string> _randomComments;
    float _lastRandomComment = 0;
    bool _waitForCommentBeforeDelay = false;
    Ref<IngameTextHandler> _ingameText;
    bool _allowRetargeting = false;
    float _baseSpeed = 0;
    Ref<SceneObject> _player;
    Ref<AttackHandler> _playerAttackHandler;
};

}  // namespace corvane
