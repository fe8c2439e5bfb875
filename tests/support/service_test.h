#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace corvane {

/// A test with a data folder, so that it can read what the local services record.
class ServiceTest : public EngineTest {
protected:
    ServiceTest() {
        options.dataFolder = folder.path();
        restartEngine();
    }
    ~ServiceTest() override { stopEngine(); }

    /// The lines of that kind in a service's journal, each as JSON without its time and kind.
    std::vector<std::string> journal(std::string_view service, std::string_view kind) const {
        std::vector<std::string> entries;
        for (const std::string& line : split(folder.read(std::string(service) + ".jsonl"), '\n')) {
            if (line.empty()) continue;
            DataNode entry = parseJson(line);
            entry.take("time");
            if (entry.take("kind").asText() == kind) entries.push_back(toJson(entry));
        }
        return entries;
    }

    TempFolder folder;
};

}  // namespace corvane
