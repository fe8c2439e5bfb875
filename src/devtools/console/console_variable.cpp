/*
 * Holds the console variables in state kept for the run and passes each change of text to the
 * listeners, which are the ones that act on it.
 */
#include "devtools/console/console_variable.h"

#include "engine/core/run_state.h"

namespace corvane {
namespace {

struct ConsoleVariables {
    ConsoleVariable ConsoleCommand{"ConsoleCommand", ""};
};

}  // namespace

ConsoleVariable::ConsoleVariable(std::string name, std::string defaultValue)
    : _name(std::move(name)), _value(std::move(defaultValue)) {}

void ConsoleVariable::setValue(std::string_view value) {
    if (value == _value) return;
    // Stored before the listeners are told, so a listener that reads value() already sees the new
    // text.
    _value = value;
    _valueChanged(_value);
}

ConsoleVariable& Variables::ConsoleCommand() { return runState<ConsoleVariables>().ConsoleCommand; }

std::vector<ConsoleVariable*> Variables::all() { return {&ConsoleCommand()}; }

}  // namespace corvane
