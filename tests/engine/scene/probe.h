#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace corvane {

/// Writes "name.hook" into the journal for each life-cycle call, then runs whatever the test has hung on that hook.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

private:
    void note(const std::string& hook) {
        const std::string entry = object().name() + "." + hook;
        journal.push_back(entry);
        if (reactions.contains(entry)) reactions[entry](*this);
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { registerTypes<Probe>(); }
    ~ProbeTest() override {
        Probe::reactions.clear();
        stopEngine();
        Probe::journal.clear();
    }

    /// The entries since the last call, separated by blanks.
    static std::string journal() {
        std::string text;
        for (const std::string& entry : std::exchange(Probe::journal, {})) text += (text.empty() ? "" : " ") + entry;
        return text;
    }
};

}  // namespace corvane
