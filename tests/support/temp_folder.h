#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

/// A new, empty folder that goes away with this object. As `options.dataFolder` it lets saves outlive `restartEngine`.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    /// Empty if there is no such file.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path folder;
};

}  // namespace corvane
