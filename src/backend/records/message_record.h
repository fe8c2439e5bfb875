#pragma once

#include "backend/native/base_data.h"

namespace corvane {

/// A durable message waits until it is fetched; any other reaches only a player who is checked in at that moment.
/// `AccountId` is the sender, as the backend vouches.
class SCMessage : public BaseData {
public:
    using BaseData::BaseData;

    static DataArray<SCMessage> ConstructArray();
    static void AddMessageToArray(DataArray<SCMessage>& InArray, const std::string& Topic, const std::string& Body,
                                  bool IsDurable);

    /// False for a message from another player.
    bool isFromBackend() const { return AccountId() == native::kBackendAccountId; }

    SOCIAL_MESSAGE_FIELDS(CORVANE_RECORD_PROPERTY)
};

}  // namespace corvane
