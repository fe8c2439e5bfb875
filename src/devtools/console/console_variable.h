#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace corvane {

/// A named text that the log console lists and lets a developer edit. Listeners hear each new value.
class ConsoleVariable {
public:
    ConsoleVariable(std::string name, std::string defaultValue);

    const std::string& name() const { return _name; }
    const std::string& value() const { return _value; }
    /// Tells the listeners only when the value is new.
    void setValue(std::string_view value);

    Event<const std::string&>& valueChanged() { return _valueChanged; }

private:
    std::string _name;
    std::string _value;
    Event<const std::string&> _valueChanged;
};

/// The variables of the log console. They live for the run.
class Variables {
public:
    /// Each new value is a developer command line.
    static ConsoleVariable& ConsoleCommand();
    /// In the order in which the console lists them.
    static std::vector<ConsoleVariable*> all();
};

}  // namespace corvane
