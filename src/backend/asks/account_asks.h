/*
 * Carries the inputs and results of asks about an account, its profile and its texts. The caller
 * fills the public inputs before the start, `OnExecutionStart` sends them, and a completion step
 * later stores the `Result_` fields. `MarkAsFinished` comes last in each step, so that the results
 * are in place once the ask counts as finished.
 */
#pragma once

#include "backend/client/ask.h"
#include "backend/native/native_utils.h"
#include "backend/records/player_records.h"

namespace corvane {

/// Links the account with the player's id on a social network.
class AddNetworkAsk : public Ask {
public:
    // Tells which handler finished the ask, and so which extra result was filled: the network type
    // for a duplicate, the other player for a conflict.
    enum class CalledDelegateType { Complete, FailedDuplicate, FailedConflict };

    uint8_t NetworkType = ENetworkType::None;
    std::string NetworkID;
    /// Takes the link even if another account holds it.
    bool ForceAdd = false;
    /// Replaces the account's own link of this kind.
    bool ForceReplace = false;

    bool Result_Succeded = false;
    // `Complete` is also the starting value, so it means something only after the ask has
    // finished.
    CalledDelegateType Result_CalledDelegateType = CalledDelegateType::Complete;
    uint8_t Result_DuplicateNetworkType = ENetworkType::None;
    SCPlayerData Result_ConflictedPlayer;

    // `Completion` derives the native callback's signature from this parameter list. The label
    // must stay first, and the types and order of the rest must match what the library passes;
    // changing one here changes the callback.
    void OnAddNetworkComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_CalledDelegateType = CalledDelegateType::Complete;
        Result_Succeded = Succeded;
        MarkAsFinished();
    }
    void OnAddNetworkFailedDuplicate(std::string label, uint8_t networkType, bool Succeded) {
        Result_Label = std::move(label);
        Result_CalledDelegateType = CalledDelegateType::FailedDuplicate;
        Result_DuplicateNetworkType = networkType;
        // The flag is stored as the library gave it, so the delegate type is what tells this
        // outcome from the others.
        Result_Succeded = Succeded;
        MarkAsFinished();
    }
    /// `ConflictedPlayer` already has this network link.
    void OnAddNetworkFailedConflict(std::string label, SCPlayerData ConflictedPlayer, bool Succeded) {
        Result_Label = std::move(label);
        Result_CalledDelegateType = CalledDelegateType::FailedConflict;
        Result_ConflictedPlayer = std::move(ConflictedPlayer);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Takes the account's link with this network id away.
class RemoveNetworkAsk : public Ask {
public:
    int NetworkType = ENetworkType::None;
    std::string NetworkID;

    bool Result_Succeded = false;

    void OnRemoveNetworkComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Only the label and a flag come back; the name itself is not returned.
class SetNameAsk : public Ask {
public:
    std::string NewName;

    bool Result_Succeded = false;

    void OnSetNameComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

/// Sets the text that the player's friends see as their state.
class SetStateAsk : public Ask {
public:
    // Sent with the call. The label that comes back is stored apart, in `Result_Label`.
    std::string Label;
    std::string NewState;

    bool Result_Succeded = false;

    void OnSetStateComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Holds what doesn't depend on the record's type, so a single callback serves every
// `SetCustomDataAsk<T>`. The pending ask is looked up as this base class.
class SetCustomDataBaseAsk : public Ask {
public:
    bool Result_Succeded = false;

    void OnSetCustomDataCompleteComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

protected:
    // Protected, so callers fill it through the setter of a derived class.
    std::string SerializedData;

private:
    void OnExecutionStart() override;
};

/// Sends a record as JSON.
template <class T>
class SetCustomDataAsk : public SetCustomDataBaseAsk {
public:
    const T& CustomData() const { return CachedData; }
    // The record is serialized here, not at the start of the ask. The getter gives const access
    // only, so a changed record must be set again, which keeps it and the text in step.
    void SetCustomData(T value) {
        CachedData = std::move(value);
        SerializedData = native::Utils::SerializeData(CachedData);
    }

private:
    T CachedData{};
};

// Sends the text as it is given, without checking its form. It needs no cached copy, because the
// getter returns the very text that is sent.
class SetCustomDataAsStringAsk : public SetCustomDataBaseAsk {
public:
    const std::string& CustomData() const { return SerializedData; }
    void SetCustomData(std::string text) { SerializedData = std::move(text); }
};

/// Reads the players with these account ids, and those who hold these network links.
class GetPlayerDataAsk : public Ask {
public:
    std::string Label;
    std::vector<int> AccountIDs;
    DataArray<SCNetworkData> Networks;

    // False both before the ask finishes and after a failure, so check that it has finished before
    // reading this.
    bool Result_Succeded = false;
    DataArray<SCPlayerData> Result_Players;

    void OnGetPlayerDataComplete(std::string label, DataArray<SCPlayerData> PlayerDataArray, bool Succeded) {
        Result_Label = std::move(label);
        Result_Players = std::move(PlayerDataArray);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Sends a text to be checked and stores both the verdict and the censored text.
class ProfanityCheckAsk : public Ask {
public:
    std::string Label;
    std::string StringToCheck;
    /// Such as "en"; the account's language when none.
    std::optional<std::string> LanguageCode;

    bool Result_Succeded = false;
    // Value-initialized to zero until the answer arrives, so it is no verdict before then.
    EProfanityCheckResult Result_ProfanityCheckResult{};
    std::string Result_CensoredString;

    void OnProfanityCheckComplete(std::string label, EProfanityCheckResult ProfanityCheckResult,
                                  std::string CensoredString, bool Succeded) {
        Result_Label = std::move(label);
        Result_ProfanityCheckResult = ProfanityCheckResult;
        Result_CensoredString = std::move(CensoredString);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Sends a message and stores the one that comes back. Its success flag is `Result_Status`, unlike
// the `Result_Succeded` of the other asks here.
class EchoAsk : public Ask {
public:
    std::string Label;
    std::string Message;

    bool Result_Status = false;
    std::string Result_Message;

    void OnEchoComplete(std::string label, std::string message, bool Succeded) {
        Result_Label = std::move(label);
        Result_Message = std::move(message);
        Result_Status = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

}  // namespace corvane
