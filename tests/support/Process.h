#pragma once
// Runs the real `twentydays` binary (whole-process tests): exit status and what it printed.
#include <string>
#include <vector>

namespace td::test {

struct ProcessResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// How a run is set up beyond its arguments.
struct ProcessSetup {
    std::string stdoutTo;           // a file its standard output goes to ("" = kept in `out`)
    unsigned killAfterSeconds = 0;  // SIGALRM after this long (status 142), so a hang fails a test
};

// Runs TD_BINARY with `args` and waits for it.
ProcessResult runBinary(const std::vector<std::string>& args, const ProcessSetup& setup = {});

// Runs TD_BINARY with `args` as on a disk that is full: no file it writes can grow past `bytes`
// (a write past that fails, as on a full disk, instead of ending the process). What it prints
// on stdout goes through a pipe, which has no such limit (`--trace /proc/self/fd/1` keeps a trace).
ProcessResult runBinaryOnFullDisk(const std::vector<std::string>& args, unsigned long bytes);

// Starts TD_BINARY with `args` in the background (stdout and stderr to /dev/null); returns
// its process id.
int startBinary(const std::vector<std::string>& args);
// Sends SIGKILL and reaps the process.
void killHard(int pid);

}  // namespace td::test
