#pragma once

namespace corvane {

/// The mission's controllers, the drop pod and the star conditions.
void registerSessionTypes();

}  // namespace corvane
