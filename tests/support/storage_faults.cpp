/*
 * Makes storage fail on demand in two ways. For SQLite, system calls of its default VFS are
 * swapped for functions that refuse with an errno, steered by the variables below; elsewhere real
 * files are changed or put in the way. A swap holds for the whole process until a destructor puts
 * the original call back, and both file guards swap the same `open`, so only one of them should
 * live at a time.
 */
#include "support/storage_faults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

int writesLeft = 0;
std::string unreadable;
std::string unwritable;

ssize_t failingWrite(int file, const void* bytes, size_t count, off_t offset) {
    // With an allowance of 2, the count is 2, then 1, then 0 when tested, so the third write is
    // the first to fail.
    if (writesLeft-- > 0) return pwrite(file, bytes, count, offset);
    errno = ENOSPC;
    return -1;
}

int failingOpen(const char* name, int flags, int mode) {
    // The access mode is masked out because `O_RDONLY` is zero and cannot be tested as a bit;
    // write-only and read-write opens are both refused.
    if (name == unreadable || (name == unwritable && (flags & O_ACCMODE) != O_RDONLY)) {
        errno = EACCES;
        return -1;
    }
    return open(name, flags, mode);
}

void replaceWrite(sqlite3_syscall_ptr replacement) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // Which of the two names SQLite calls depends on how it was built. A null replacement restores
    // the original.
    for (const char* name : {"pwrite", "pwrite64"}) system->xSetSystemCall(system, name, replacement);
}

/// Has SQLite open files through `failingOpen`, which refuses the named one; with an empty path, as before.
void divertOpens(std::string& refused, const std::filesystem::path& file) {
    // `failingOpen` compares names as exact text, hence the absolute path with links resolved. The
    // weak form also accepts a file that does not exist yet.
    refused = file.empty() ? "" : std::filesystem::weakly_canonical(file).string();
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, "open",
                           file.empty() ? nullptr : reinterpret_cast<sqlite3_syscall_ptr>(&failingOpen));
}

/// Sets or clears the immutable flag; without the rights to, it changes nothing.
void setImmutable(const std::filesystem::path& path, bool immutable) {
    // Without `O_NONBLOCK`, opening a named pipe here would wait for a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    int flags = 0;
    if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ioctl(file, FS_IOC_SETFLAGS, &flags);
    }
    close(file);
}

}  // namespace

FullDisk::FullDisk(int allowedWrites) {
    writesLeft = allowedWrites;
    replaceWrite(reinterpret_cast<sqlite3_syscall_ptr>(&failingWrite));
}

FullDisk::~FullDisk() { replaceWrite(nullptr); }

UnreadableFile::UnreadableFile(const std::filesystem::path& file) { divertOpens(unreadable, file); }

UnreadableFile::~UnreadableFile() { divertOpens(unreadable, {}); }

UnwritableFile::UnwritableFile(const std::filesystem::path& file) { divertOpens(unwritable, file); }

UnwritableFile::~UnwritableFile() { divertOpens(unwritable, {}); }

ReadOnlyPath::ReadOnlyPath(std::filesystem::path folderOrFile) : path(std::move(folderOrFile)) { setLocked(true); }

ReadOnlyPath::~ReadOnlyPath() { setLocked(false); }

// Tries a real open, since mode bits alone do not stop an administrator. A file is neither created
// nor truncated by this, and the probe made in a folder is removed again.
bool ReadOnlyPath::holds() const {
    const bool isFolder = std::filesystem::is_directory(path);
    const std::filesystem::path probe = isFolder ? path / "probe" : path;
    const int file = open(probe.c_str(), O_WRONLY | O_CLOEXEC | (isFolder ? O_CREAT : 0), 0600);
    if (file < 0) return true;
    close(file);
    if (isFolder) unlink(probe.c_str());
    return false;
}

void ReadOnlyPath::setLocked(bool locked) const {
    // Covers the folder and its direct entries, not what lies inside subfolders.
    std::vector<std::filesystem::path> paths{path};
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) paths.push_back(entry.path());
    }
    for (const std::filesystem::path& each : paths) {
        // An immutable file's mode cannot change.
        if (!locked) setImmutable(each, false);
        std::error_code ignored;
        std::filesystem::permissions(
            each, std::filesystem::perms::owner_write,
            locked ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add, ignored);
        if (locked) setImmutable(each, true);
    }
}

void placeNoFile(const std::filesystem::path& path, NoFile kind) {
    if (kind == NoFile::pipe) {
        ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
        return;
    }
    // The file inside matters: a plain remove deletes only empty folders.
    std::filesystem::create_directories(path);
    std::ofstream(path / "kept") << "kept\n";
}

}  // namespace corvane
