#pragma once

namespace corvane {

/// The rhino and the frog.
void registerBeastTypes();

}  // namespace corvane
