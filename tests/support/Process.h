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

// Starts TD_BINARY with `args` in the background (stdout and stderr to /dev/null); returns
// its process id.
int startBinary(const std::vector<std::string>& args);
// Sends SIGKILL and reaps the process.
void killHard(int pid);

}  // namespace td::test
