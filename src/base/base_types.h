#pragma once

namespace corvane {

void registerBaseTypes();

}  // namespace corvane
