#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/asset.h"

namespace corvane {

class ScriptRun;
class Skill;

/// Spends what the missions have paid as a careful player would, on what the hero takes along: the weapon, the gear and
/// the passive skills of his class and of every class. It buys the cheapest upgrades while the cards and coins pay for
/// them, then the shop's cards of those items with the coins left, and then upgrades again. It works the menu's screens
/// by taps, from the galaxy map and back to it.
class UpgradeBuyer {
public:
    /// It taps away whichever of `pastThese` comes in its way.
    UpgradeBuyer(ScriptRun& scriptRun, std::vector<std::string> pastThese)
        : run(scriptRun), obstacles(std::move(pastThese)) {}

    /// How many upgrades it bought.
    int buyAll();

private:
    /// An item to upgrade, and where the menu shows it.
    struct Choice {
        AssetRef<Skill> skill;
        /// The navigation bar's button, and the panel that it opens.
        std::string panel;
        int price = 0;
    };

    int buyUpgrades();
    /// Buys the shop's cards of the items that it upgrades, while the coins pay for them.
    void buyCards();
    /// What the hero takes along, with the prices of their next levels.
    std::vector<Choice> candidates() const;
    std::optional<Choice> cheapest() const;
    void buy(const Choice& choice);
    /// Scrolls the shop's row until the card's button is well inside the screen.
    void scrollShopTo(const std::string& button);
    /// Scrolls the panel's row until the item's button is on screen.
    void bringIntoView(const std::string& panel, const std::string& button);

    void tap(const std::string& objectName);

    ScriptRun& run;
    std::vector<std::string> obstacles;
};

}  // namespace corvane
