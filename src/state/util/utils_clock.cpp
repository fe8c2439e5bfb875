#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "engine/core/run_state.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

struct GameClock {
    std::int64_t lastActualTimestamp = 0;
    Utils::FirstReading firstReading;
};

/// Offline, the client only adds its last offset to the device's clock, which the player can set.
bool isServerTimeCurrent() {
    const Ref<SocialSDK> client = SocialSDK::Instance();
    return client && client->ConnectionState() >= EConnectionState::Connected && SocialSDK::IsTimeActual();
}

}  // namespace

std::int64_t Utils::getSystemTimestamp() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub && hub->getLocalTime) return getLocalTimestamp();

    // Without a connected client the native side answers from the device's clock (plus the last offset it knew). That
    // only seeds the clock, which then stands still until the server's time is current again.
    GameClock& clock = runState<GameClock>();
    const auto time = static_cast<std::int64_t>(SocialSDK::GetServerTime(true));
    if (isServerTimeCurrent() || clock.lastActualTimestamp == 0) clock.lastActualTimestamp = time;
    return clock.lastActualTimestamp;
}

std::int64_t Utils::getPlayerTimestamp() {
    return wrappingSubtract(getSystemTimestamp(), GameData::Instance()->playerData().playerTimeDiff);
}

std::int64_t Utils::getLocalTimestamp() { return WallClock::now() + WallClock::utcOffset(); }

Utils::FirstReading Utils::initializeSystemTime(bool useLocal) {
    FirstReading& reading = runState<GameClock>().firstReading;
    if (reading._kvelInitialTimestamp >= 0) return reading;

    const Ref<KVELManager> backend = KVELManager::Instance();
    reading = {backend && !useLocal ? backend->GetCurrentServerTimestamp() : getLocalTimestamp(),
               toInt64(Time::realNow())};
    return reading;
}

}  // namespace corvane
