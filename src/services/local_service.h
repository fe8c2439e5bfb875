#pragma once

#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace corvane {

class DataNode;

/// What the local versions of all services share: answering later, failing on request, commands and a journal.
/// Every one of them obeys `fail-next`, `fail-always` and `recover`.
class LocalService : public Tracked {
public:
    /// Throws std::invalid_argument for an unknown command.
    void steer(std::string_view command, std::string_view arguments);

protected:
    /// `serviceName` also names the journal, "<serviceName>.jsonl" in the data folder.
    explicit LocalService(std::string serviceName);

    void addCommand(std::string command, Callback<std::string_view> action);

    /// Runs `answer` in the next frame and tells it whether the request succeeded.
    void answerLater(Callback<bool> answer);
    /// For a request that has no answer: false when it is to fail.
    bool succeeds();

    /// Appends one line of JSON to the journal: the time, `kind`, and the entries of the map `details`.
    void record(std::string_view kind, const DataNode& details);
    /// Records a named value, unless it is what this run last recorded for that name.
    void recordChange(std::string_view kind, std::string_view valueName, std::string_view value);

    /// A random id that is made once for the installation and kept in the settings.
    static std::string installationId(std::string_view settingKey);

private:
    enum class Failure { never, next, always };

    void openJournal();

    std::string name;
    std::map<std::string, Callback<std::string_view>, std::less<>> commands;
    Failure failure = Failure::never;
    std::ofstream journal;
    std::map<std::string, std::string> recordedValues;
};

}  // namespace corvane
