#pragma once

namespace corvane {

void registerStateTypes();

}  // namespace corvane
