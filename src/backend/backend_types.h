#pragma once

namespace corvane {

void registerBackendTypes();

}  // namespace corvane
