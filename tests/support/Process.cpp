/*
 * Starts the binary with fork and execv and turns what comes back into a ProcessResult. Ordinary
 * runs send output to files in a TempDir and read them once the child has ended; the limited-disk
 * run drains stdout through a pipe before it waits. Background runs return at once, and killHard
 * ends and reaps them.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/TempDir.h"

namespace td::test {

namespace {

// The pointers lead into the strings of `all`, so that vector must stay alive and unchanged until
// execv; the closing null is what execv stops at.
std::vector<char*> argvOf(std::vector<std::string>& all) {
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

void redirect(int fd, const char* path) {
    const int target = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (target >= 0) {
        ::dup2(target, fd);
        ::close(target);
    }
}

// An exit code of 3 gives 3, while death by SIGKILL (9) gives 128 + 9 = 137.
int statusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

}  // namespace

ProcessResult runBinary(const std::vector<std::string>& args, const ProcessSetup& setup) {
    TempDir dir;
    const std::string outPath = setup.stdoutTo.empty() ? dir / "out" : setup.stdoutTo, errPath = dir / "err";
    std::vector<std::string> all{TD_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    auto argv = argvOf(all);
    const pid_t pid = ::fork();
    if (pid == 0) {
        redirect(1, outPath.c_str());
        redirect(2, errPath.c_str());
        if (setup.killAfterSeconds) ::alarm(setup.killAfterSeconds);  // kept across exec
        ::execv(argv[0], argv.data());
        // Reached only when execv fails; _Exit leaves the stdio buffers and exit handlers
        // inherited from the test process alone.
        std::_Exit(127);
    }
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return {statusOf(raw), setup.stdoutTo.empty() ? readText(outPath) : std::string(), readText(errPath)};
}

ProcessResult runBinaryOnFullDisk(const std::vector<std::string>& args, unsigned long bytes) {
    TempDir dir;
    const std::string errPath = dir / "err";
    std::vector<std::string> all{TD_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    auto argv = argvOf(all);
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        ::dup2(out[1], 1);
        ::close(out[1]);
        // This is a regular file, so the size limit set below cuts stderr at `bytes` too.
        redirect(2, errPath.c_str());
        ::signal(SIGXFSZ, SIG_IGN);  // stays ignored across exec
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    ::close(out[1]);
    // Read to the end before waitpid: a child that fills the pipe blocks until someone reads, so
    // waiting first could hang both.
    std::string printed;
    char buf[65536];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;)
        if (n > 0)
            printed.append(buf, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(out[0]);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return {statusOf(raw), printed, readText(errPath)};
}

int startBinary(const std::vector<std::string>& args) {
    std::vector<std::string> all{TD_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    auto argv = argvOf(all);
    const pid_t pid = ::fork();
    if (pid == 0) {
        redirect(1, "/dev/null");
        redirect(2, "/dev/null");
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    return pid;
}

void killHard(int pid) {
    ::kill(pid, SIGKILL);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
}

}  // namespace td::test
