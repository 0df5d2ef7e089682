#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace td {

namespace fs = std::filesystem;

void makePrivateDirectory(const std::string& directory, std::error_code& ec) {
    ec.clear();
    if (fs::exists(directory, ec) || ec) return;
    // From the outermost missing folder in: each one is made 0700 (create_directories would
    // leave the umask's choice on the folders above the save directory).
    const fs::path parent = fs::path(directory).parent_path();
    if (!parent.empty() && parent != directory) makePrivateDirectory(parent.string(), ec);
    if (ec) return;
    if (::mkdir(directory.c_str(), 0700) != 0) {
        if (errno != EEXIST) ec.assign(errno, std::generic_category());
        return;  // made meanwhile by someone else: theirs to keep as it is
    }
    ::chmod(directory.c_str(), 0700);  // mkdir's mode passes through the umask, which may take bits away only
}

void makePrivateFile(const std::string& file) {
    // O_EXCL: a file that is there already, or appears meanwhile, is not touched.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;
    ::fchmod(fd, 0600);
    ::close(fd);
}

int openPrivateFileForWriting(const std::string& file, int extraFlags) {
    const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | extraFlags, 0600);
    if (made >= 0) {
        ::fchmod(made, 0600);
        return made;
    }
    if (errno != EEXIST) return -1;
    return ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | extraFlags);
}

}  // namespace td
