#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/enum.h"
#include "social_sdk/api/types.h"

namespace corvane {

// The extra step expands the library's lists before they are turned into names.
#define CORVANE_LIBRARY_ENUM(...) CORVANE_ENUM(__VA_ARGS__)
CORVANE_LIBRARY_ENUM(EConnectionState, SOCIAL_CONNECTION_STATES);
CORVANE_LIBRARY_ENUM(ESocialEvent, SOCIAL_EVENTS);
CORVANE_LIBRARY_ENUM(EErrorType, SOCIAL_ERROR_TYPES);
#undef CORVANE_LIBRARY_ENUM

using social_sdk::api::EProfanityCheckResult;
using social_sdk::api::ESCLogLevel;

/// The kinds of social network that an account can be linked with.
struct ENetworkType {
    static constexpr int None = 0;
    static constexpr int Facebook = 1;
    static constexpr int GameCenter = 2;
    static constexpr int GooglePlay = 3;
    static constexpr int CarrierID = 4;
};

/// What crosses into the backend client library. Only src/backend/ has any business in here.
namespace native {

using namespace social_sdk::api;
using social_sdk::api::Handle;

/// The game's type for a value of the C interface. A text can be missing, which the library gives as a null one.
template <class T>
using Managed = std::conditional_t<std::is_same_v<T, Text>, std::optional<std::string>,
                                   std::conditional_t<std::is_same_v<T, Bool>, bool, T>>;

}  // namespace native
}  // namespace corvane
