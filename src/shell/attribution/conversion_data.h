#pragma once

#include <string>
#include <string_view>

namespace corvane {

template <class T>
class Type;

/// Where this installation came from, as the attribution service tells it.
struct ConversionData {
    static constexpr std::string_view ORGANIC = "Organic";
    static constexpr std::string_view NON_ORGANIC = "Non-organic";
    static constexpr std::string_view ERROR = "Error";

    static void describe(Type<ConversionData>& type);

    /// A short name for whoever brought the player.
    std::string referrer_id() const;

    std::string is_first_launch;
    std::string af_status{ORGANIC};
    std::string agency;
    std::string media_source;
    std::string campaign;
    std::string is_fb = "false";
    std::string adgroup = "empty";
    std::string adgroup_id = "empty";
    std::string campaign_id = "empty";
    std::string adset = "empty";
    std::string adset_id = "empty";
    std::string ad_id = "empty";
};

}  // namespace corvane
