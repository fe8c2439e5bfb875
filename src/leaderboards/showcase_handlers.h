#pragma once

#include "engine/scene/component.h"

namespace corvane {

// The menu's showcases of currencies and of chests, as the menu's designer groups name them. They hold nothing of
// their own yet.

class Currency3DHandler : public Component {};

class Chests3DHandler : public Component {};

}  // namespace corvane
