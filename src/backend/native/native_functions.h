/*
 * Turns each row of the library's entry tables into a static callable object, grouped in one
 * struct per area. Nothing is looked up here: an object finds its function when it is first
 * called, so a missing name shows only then, as an exception.
 */
#pragma once

// The library's entry points by area, made from its own tables: `NativeCoreFunctions::Start(true)`.

#include "backend/native/entry_point.h"
#include "social_sdk/api/entry_points.h"

namespace corvane::native {

// `Parameters` brings its own parentheses, so it forms a function type with `Result`. `#Name` is
// the text looked up in the library, so a row must be spelled as exported.
#define CORVANE_BIND(Result, Name, Parameters) static constinit inline const EntryPoint<Result Parameters> Name{#Name};

// clang-format off
struct NativeCoreFunctions { SOCIAL_CORE_ENTRIES(CORVANE_BIND) };
struct NativeTimeFunctions { SOCIAL_TIME_ENTRIES(CORVANE_BIND) };
struct NativeLogFunctions { SOCIAL_LOG_ENTRIES(CORVANE_BIND) };
struct NativeRedisFunctions { SOCIAL_REDIS_ENTRIES(CORVANE_BIND) };
struct NativeEmbeddedFunctions { SOCIAL_EMBEDDED_ENTRIES(CORVANE_BIND) };
struct NativeCheckInFunctions { SOCIAL_CHECK_IN_ENTRIES(CORVANE_BIND) };
struct NativeFriendsFunctions { SOCIAL_FRIENDS_ENTRIES(CORVANE_BIND) };
struct NativeMessageFunctions { SOCIAL_MESSAGE_ENTRIES(CORVANE_BIND) };
struct NativePlayerProfileFunctions { SOCIAL_PLAYER_PROFILE_ENTRIES(CORVANE_BIND) };
struct NativeScoreAndTournamentFunctions { SOCIAL_SCORE_ENTRIES(CORVANE_BIND) };
struct NativeConfigsAndEventsFunctions { SOCIAL_CONFIG_ENTRIES(CORVANE_BIND) };
struct NativeRecordFunctions { SOCIAL_RECORD_ENTRIES(CORVANE_BIND) };
// clang-format on

#undef CORVANE_BIND

}  // namespace corvane::native
