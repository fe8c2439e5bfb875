#pragma once

#include <string>
#include <vector>

namespace corvane {

/// What is wrong with the language files, each naming its file and line. Every language in the list must have a file
/// with the keys of English in English's order, keep English's placeholders and markup tags in each text that it
/// translates, and use only characters that the fonts can draw. Its own name in the list must be drawable too.
std::vector<std::string> checkLanguageFiles();

}  // namespace corvane
