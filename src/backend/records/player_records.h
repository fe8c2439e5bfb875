#pragma once

#include "backend/native/base_data.h"

namespace corvane {

/// A link between an account and the player's id on a social network.
class SCNetworkData : public BaseData {
public:
    using BaseData::BaseData;

    static SCNetworkData Construct();
    /// An empty array; the size is only a hint, here as for the other records.
    static DataArray<SCNetworkData> ConstructArray(int ArraySize);

    SOCIAL_NETWORK_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// What anyone may know of a player.
class SCPlayerData : public BaseData {
public:
    using BaseData::BaseData;

    static SCPlayerData Construct();
    DataArray<SCNetworkData> GetNetworksMapCopy() const;

    SOCIAL_PLAYER_FIELDS(CORVANE_RECORD_PROPERTY)
};

class SCPlayerDataMap : public BaseData {
public:
    using BaseData::BaseData;

    /// Invalid when the map does not hold that account.
    SCPlayerData SearchForAccountId(int AccountID) const;
};

}  // namespace corvane
