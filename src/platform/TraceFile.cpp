#include "platform/TraceFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "platform/PrivateFiles.h"

namespace td {

namespace {

constexpr std::size_t kCapacity = 64 * 1024;

// The signals after which a process is gone (or dumps core) unless someone handles them.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];
struct sigaction previousAction[kSignalCount];

// The trace files that are open, for the handlers. A handful: a run has one, tests a few.
std::atomic<TraceFile*> openFiles[8];

void writeEveryOpenFile() {
    for (auto& slot : openFiles)
        if (TraceFile* file = slot.load()) file->writeGathered();
}

void atExit() { writeEveryOpenFile(); }

void onEndingSignal(int sig, siginfo_t* info, void*) {
    const int savedErrno = errno;
    writeEveryOpenFile();
    // Hand the signal on to whoever had it before (most often the default: the process ends).
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (kEndingSignals[i] == sig) sigaction(sig, &previousAction[i], nullptr);
    errno = savedErrno;
    // A fault the processor raised happens again when the handler returns, now for the
    // previous handler with its own details; anything else is raised again.
    const bool processorFault =
        (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL) && info && info->si_code > 0;
    if (!processorFault) raise(sig);
}

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndingSignals) sigaddset(&set, sig);
    return set;
}

void installHandlersOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(atExit);
    struct sigaction ours {};
    ours.sa_sigaction = onEndingSignal;
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&ours.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        sigaction(kEndingSignals[i], nullptr, &previousAction[i]);
        // A signal the process was started to ignore (nohup's SIGHUP) stays ignored.
        if (previousAction[i].sa_handler == SIG_IGN) continue;
        sigaction(kEndingSignals[i], &ours, &previousAction[i]);
    }
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Holds `flag` for as long as it lives, waiting (a while at most) for another thread that
// holds it. `held()` is false when that thread did not let go.
class Hold {
public:
    explicit Hold(std::atomic<bool>& flag) : flag_(flag) {
        for (long tries = 0; tries < (1L << 24) && !held_; ++tries) {
            bool expected = false;
            held_ = flag_.compare_exchange_weak(expected, true, std::memory_order_acquire);
        }
    }
    ~Hold() {
        if (held_) flag_.store(false, std::memory_order_release);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    bool held() const { return held_; }

private:
    std::atomic<bool>& flag_;
    bool held_ = false;
};

// Keeps this thread's ending signals waiting while it lives: their handler then never finds
// this thread halfway through a write.
class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t set = endingSignals();
        pthread_sigmask(SIG_BLOCK, &set, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

}  // namespace

bool TraceFile::open(const std::string& path) {
    close();
    // Opened without waiting: a FIFO that nobody reads would hold open() for ever (it fails
    // with ENXIO instead). Once open, writes wait as usual, for a pipe's reader too. Owner-only:
    // a run's trace shows what the player did.
    fd_ = openPrivateFileForWriting(path, O_NONBLOCK);
    if (fd_ < 0) return false;
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    if (!buffer_) buffer_ = std::make_unique<char[]>(kCapacity);
    used_ = 0;
    written_ = 0;
    lastWrite_ = monotonicSeconds();
    installHandlersOnce();
    for (auto& slot : openFiles) {
        TraceFile* none = nullptr;
        if (slot.compare_exchange_strong(none, this)) break;
    }
    return true;
}

bool TraceFile::close() {
    if (fd_ < 0) return true;
    bool ok = flush();
    for (auto& slot : openFiles) {
        TraceFile* self = this;
        slot.compare_exchange_strong(self, nullptr);
    }
    if (::close(fd_) != 0) ok = false;
    fd_ = -1;
    return ok;
}

bool TraceFile::append(std::string_view line) {
    if (fd_ < 0) return false;
    std::size_t used = used_.load(std::memory_order_relaxed);
    if (used + line.size() > kCapacity) {
        if (!flush()) return false;
        used = 0;
        if (line.size() > kCapacity) {  // longer than the whole buffer: straight to the file
            SignalsHeld quiet;
            Hold hold(writing_);
            return writeAll(line.data(), line.size());
        }
    }
    std::memcpy(buffer_.get() + used, line.data(), line.size());
    used_.store(used + line.size(), std::memory_order_release);  // a handler now sees the whole line
    return true;
}

bool TraceFile::flushIfDue() {
    if (fd_ < 0 || used_.load(std::memory_order_relaxed) == written_.load(std::memory_order_relaxed)) return true;
    if (monotonicSeconds() - lastWrite_ < kBatchSeconds) return true;
    return flush();
}

bool TraceFile::flush() {
    if (fd_ < 0) return true;
    lastWrite_ = monotonicSeconds();
    SignalsHeld quiet;
    Hold hold(writing_);
    // Read under the hold: a handler on another thread may have written some already.
    const std::size_t from = written_.load(), to = used_.load();
    const bool ok = to <= from || writeAll(buffer_.get() + from, to - from);
    written_ = 0;  // after a failed write the lines are dropped: the run is told instead
    used_ = 0;
    return ok;
}

void TraceFile::writeGathered() {
    Hold hold(writing_);
    if (!hold.held() || fd_ < 0) return;
    const std::size_t from = written_.load(), to = used_.load(std::memory_order_acquire);
    if (to > from && writeAll(buffer_.get() + from, to - from)) written_ = to;
}

bool TraceFile::writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace td
