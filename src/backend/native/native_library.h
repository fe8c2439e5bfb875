#pragma once

namespace corvane::native {

/// The address of an entry point of the library, which is loaded from beside the program on first use.
/// Throws std::runtime_error, naming the entry point, when the library or the name is missing.
void* findEntryPoint(const char* name);

/// Tells the library where this run keeps its files and what time it is. It counts once a run, and the library is
/// cleaned up when the run ends.
void prepareLibrary();
/// Ends the library's connection and makes it forget everything, until it is prepared again.
void cleanUpLibrary();

}  // namespace corvane::native
