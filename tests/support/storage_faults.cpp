#include "support/storage_faults.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace corvane {
namespace {

int writesLeft = 0;

ssize_t failingWrite(int file, const void* bytes, size_t count, off_t offset) {
    if (writesLeft-- > 0) return pwrite(file, bytes, count, offset);
    errno = ENOSPC;
    return -1;
}

void replaceWrite(sqlite3_syscall_ptr replacement) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* name : {"pwrite", "pwrite64"}) system->xSetSystemCall(system, name, replacement);
}

/// Sets or clears the immutable flag; without the rights to, it changes nothing.
void setImmutable(const std::filesystem::path& path, bool immutable) {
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

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path path) : folder(std::move(path)) { setLocked(true); }

ReadOnlyFolder::~ReadOnlyFolder() { setLocked(false); }

bool ReadOnlyFolder::holds() const {
    const std::filesystem::path probe = folder / "probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return true;
    close(file);
    unlink(probe.c_str());
    return false;
}

void ReadOnlyFolder::setLocked(bool locked) const {
    std::vector<std::filesystem::path> paths{folder};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) paths.push_back(entry.path());
    for (const std::filesystem::path& path : paths) {
        // An immutable file's mode cannot change.
        if (!locked) setImmutable(path, false);
        std::error_code ignored;
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_write,
            locked ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add, ignored);
        if (locked) setImmutable(path, true);
    }
}

}  // namespace corvane
