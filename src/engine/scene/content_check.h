#pragma once

#include <string>
#include <vector>

namespace corvane {

struct ContentReport {
    int resourceCount = 0;
    /// Each names a file and line. One that many files run into is listed once.
    std::vector<std::string> errors;
    std::vector<std::string> unusedTypes;
};

/// Loads every scene, template and asset of the mounted content, without bringing any of it to life.
ContentReport checkContent();

}  // namespace corvane
