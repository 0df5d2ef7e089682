#pragma once
// The trace's file. Lines are gathered in memory and written in batches, a few milliseconds of
// wall time apart, so that a run making thousands of lines a second does not pay a system call
// for each. A run keeps every line it made however it ends, as long as the process gets to see
// its end: returning from main, std::exit, abort and std::terminate, a fault (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL), or SIGTERM, SIGINT, SIGHUP and SIGQUIT. The signal handler writes what is
// gathered and hands the signal on to what would have had it before (so a run still stops, or
// dumps core, as it did). Only SIGKILL, which a process never sees, can lose lines: those of
// the last batch.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace td {

class TraceFile {
public:
    // The longest that a line waits in memory when frames go on: a person watching the file
    // sees it within a frame of a window, and a SIGKILL loses at most this much of the run.
    static constexpr double kBatchSeconds = 0.005;

    TraceFile() = default;
    ~TraceFile() { close(); }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool open(const std::string& path);  // false when the file cannot be created
    bool isOpen() const { return fd_ >= 0; }
    // Writes what is gathered, then closes. Returns false (errno kept) when that write failed.
    bool close();

    // Gathers one whole line (its '\n' included). False when a write failed: errno says why.
    bool append(std::string_view line);
    // Writes the lines gathered when the last write is kBatchSeconds old or more.
    bool flushIfDue();
    // Writes the lines gathered now.
    bool flush();

    // For the process's exit and signal handlers: writes what is gathered. Safe in a signal
    // handler; does nothing while another thread is writing this file and does not let go.
    void writeGathered();

private:
    bool writeAll(const char* data, std::size_t size);

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    // Bytes gathered and bytes of them already written. A signal handler reads these while the
    // gathering thread may be between two statements: it writes only [written_, used_).
    std::atomic<std::size_t> used_{0};
    std::atomic<std::size_t> written_{0};
    std::atomic<bool> writing_{false};  // held by whoever writes: the thread or a handler
    double lastWrite_ = 0.0;            // wall seconds (monotonic)
};

}  // namespace td
