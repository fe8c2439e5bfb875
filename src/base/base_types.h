#pragma once

namespace corvane {

void registerBaseTypes();
/// The screens of crate crafting; `registerBaseTypes` calls it.
void registerCrateCraftingTypes();

}  // namespace corvane
