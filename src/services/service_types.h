#pragma once

namespace corvane {

void registerServiceTypes();

}  // namespace corvane
