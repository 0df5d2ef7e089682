#include "platform/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace td {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
    // Opened without waiting: a FIFO nobody writes to would otherwise hold open() for ever.
    // What it is shows only once it is open, so nothing can swap it in between.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        error = path + (errno == EISDIR ? ": cannot be read (a directory)"
                                        : ": cannot be read (" + std::string(std::strerror(errno)) + ")");
        return false;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = path + ": cannot be read (a directory)";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + ": not a regular file (" + kindOf(info.st_mode) + ")";
        return false;
    }
    // Read in pieces and stop one piece past the limit: a file that grows while it is read is
    // still never read whole.
    std::string bytes;
    char piece[16384];
    while (bytes.size() <= maxBytes) {
        const ssize_t n = ::read(file.get(), piece, sizeof piece);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = path + ": cannot be read (" + std::strerror(errno) + ")";
            return false;
        }
        bytes.append(piece, static_cast<std::size_t>(n));
    }
    if (bytes.size() > maxBytes) {
        error = path + ": too large (over " + std::to_string(maxBytes) + " bytes)";
        return false;
    }
    text = std::move(bytes);
    return true;
}

}  // namespace td
