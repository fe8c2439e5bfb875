#pragma once

namespace corvane {

void registerPickupTypes();

}  // namespace corvane
