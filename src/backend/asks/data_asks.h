/*
 * Carries the inputs and results of asks that send a package or read packages, configs and events.
 * Inputs are set before the start; the completion step then moves the answer into the `Result_`
 * fields and marks the ask finished. Sending is split into a plain base class, which owns the text
 * and the callback step, and derived classes that fill the text.
 */
#pragma once

#include "backend/client/ask.h"
#include "backend/records/data_records.h"

namespace corvane {

/// Replaces the account's package.
class SendPackageBaseAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;

    void OnSendPackageCompleteComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

protected:
    // Stays empty until a derived class's setter runs, and is sent as it stands.
    std::string SerializedData;

private:
    void OnExecutionStart() override;
};

/// Sends a record as JSON.
template <class T>
class SendPackageDataAsk : public SendPackageBaseAsk {
public:
    const T& PackageContents() const { return CachedData; }
    // Serializes at once, so the text always matches the cached record. To change the record, set
    // it again.
    void SetPackageContents(T value) {
        CachedData = std::move(value);
        SerializedData = native::Utils::SerializeData(CachedData);
    }

private:
    T CachedData{};
};

// For contents that are already text; they are neither converted nor checked.
class SendPackageStringAsk : public SendPackageBaseAsk {
public:
    const std::string& PackageContents() const { return SerializedData; }
    void SetPackageContents(std::string text) { SerializedData = std::move(text); }
};

/// Without account ids it fails inside `StartExecution`, without the library, and stays in the pending table.
class GetPackagesAsk : public Ask {
public:
    std::string Label;
    std::vector<int> AccountIDs;

    bool Result_Succeded = false;
    DataArray<SCPackageData> Result_Packages;

    // Also called straight from `OnExecutionStart` when there are no ids, so it must work without
    // an answer from the library.
    void OnGetPackagesComplete(std::string label, DataArray<SCPackageData> Packages, bool Succeded) {
        Result_Label = std::move(label);
        Result_Packages = std::move(Packages);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

class GetConfigsAsk : public Ask {
public:
    std::string Label;
    // An empty list is still sent, with a count of 0, unlike the empty id list of
    // `GetPackagesAsk`.
    std::vector<std::string> Names;

    bool Result_Succeded = false;
    DataArray<SCConfigsTypeMap> Result_Configs;

    void OnGetConfigsComplete(std::string label, DataArray<SCConfigsTypeMap> ConfigArray, bool Succeded) {
        Result_Label = std::move(label);
        Result_Configs = std::move(ConfigArray);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

/// Reads the events that have not ended and start no later than `EndTime`; 0 sets no limit.
class GetEventsAsk : public Ask {
public:
    std::string Label;
    int64_t EndTime = 0;

    bool Result_Succeded = false;
    // Empty until the ask finishes, so emptiness alone doesn't show that there are no events.
    DataArray<SCEventData> Result_Events;

    void OnGetEventsComplete(std::string label, DataArray<SCEventData> EventsArray, bool Succeded) {
        Result_Label = std::move(label);
        Result_Events = std::move(EventsArray);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

}  // namespace corvane
