#pragma once

namespace corvane {

void registerShellTypes();

}  // namespace corvane
