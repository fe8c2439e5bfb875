/*
 * Passes an operator's command to the embedded backend and turns a reported problem into an
 * exception.
 */
#include "backend/backend_operator.h"

#include <stdexcept>

#include "backend/native/native_functions.h"

namespace corvane {

void operateBackend(std::string_view commandLine) {
    native::prepareLibrary();
    // No answer and an empty answer both count as success.
    const std::string problem = native::NativeEmbeddedFunctions::OperateBackend(std::string(commandLine)).value_or("");
    if (!problem.empty()) throw std::invalid_argument(problem);
}

}  // namespace corvane
