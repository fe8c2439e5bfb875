/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents at the end, ignoring errors there.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace corvane {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    folder = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream file(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace corvane
