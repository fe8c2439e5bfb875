#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace corvane {

/// Whether the session plays a live event of that type.
bool isLiveEventOfType(std::string_view eventType);
/// Ends the running match at once: won, as if its objectives were all done, or lost, as the hero's death would.
void endLiveEventMatch(bool success);

/// The base of the controller `T` of one kind of live-event match. The scene "Game" holds one of each kind, and only
/// the one whose kind is being played takes the instance.
template <class T>
class LiveEventMatch : public Component {
public:
    /// None outside its match.
    static Ref<T> Instance() { return instance; }

protected:
    /// Takes the instance when the session plays an event of the type, and says whether it did.
    bool claimMatch(std::string_view eventType) {
        if (!isLiveEventOfType(eventType)) return false;
        instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace corvane
