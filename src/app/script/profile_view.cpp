#include "app/script/profile_view.h"

namespace corvane {

// TODO(state): give the hub's profile
ProfileView viewProfile() { return {}; }

}  // namespace corvane
