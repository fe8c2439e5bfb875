#pragma once

namespace corvane {

void registerShopTypes();

}  // namespace corvane
