#pragma once

namespace corvane {

/// Makes every component and asset type of the engine and the game known to content.
void registerAllTypes();

}  // namespace corvane
