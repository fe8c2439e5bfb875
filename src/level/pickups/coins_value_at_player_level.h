#pragma once

namespace corvane {

template <class T>
class Type;

/// The relative weights of the three sizes of coin, from a player level on.
struct CoinsValueAtPlayerLevel {
    static void describe(Type<CoinsValueAtPlayerLevel>& type);

    int PlayerLevel = 0;
    float SmallCoinFrequency = 0;
    float MediumCoinFrequency = 0;
    float LargeCoinFrequency = 0;
};

}  // namespace corvane
