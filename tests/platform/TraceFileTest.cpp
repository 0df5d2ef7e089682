// The trace's file gathers lines and writes them in batches; a process that ends in any way it
// can notice still leaves every line it gathered, in order.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/TraceFile.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "{\"f\":" + std::to_string(i) + ",\"ev\":\"log\"}\n";
    return text;
}

struct Ending {
    const char* name;
    void (*end)();
    int signal;  // the signal the process must still die of, or 0 for an exit
    int status;  // the exit status when `signal` is 0
};

void segfault() {
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour sanitizer would stop a null write itself, before any signal:
    // the same signal, sent.
    std::raise(SIGSEGV);
#else
    volatile int* nowhere = nullptr;
    *nowhere = 1;
#endif
}

// (Under the address sanitizer too: the tests leave SIGSEGV to the game's own handler,
// tests/support/SanitizerOptions.cpp.)
constexpr int kSegfaultSignal = SIGSEGV;
constexpr int kSegfaultStatus = 0;

const Ending kEndings[] = {
    {"std::exit", [] { std::exit(3); }, 0, 3},
    {"SIGTERM", [] { std::raise(SIGTERM); }, SIGTERM, 0},
    {"SIGINT", [] { std::raise(SIGINT); }, SIGINT, 0},
    {"SIGHUP", [] { std::raise(SIGHUP); }, SIGHUP, 0},
    {"SIGQUIT", [] { std::raise(SIGQUIT); }, SIGQUIT, 0},
    {"abort", [] { std::abort(); }, SIGABRT, 0},
    {"std::terminate", [] { std::terminate(); }, SIGABRT, 0},
    {"a null pointer written through", segfault, kSegfaultSignal, kSegfaultStatus},
};

// A child process gathers lines (fewer than a batch holds, and no batch falls due) and then
// ends; the file holds them all, and the child ended as that ending ends a process.
TEST(TraceFile, EveryGatheredLineIsWrittenHoweverTheProcessEnds) {
    const std::string lines = numberedLines(300);
    for (const Ending& ending : kEndings) {
        TempDir dir("trace-ending");
        const std::string path = dir / "trace.jsonl";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Made on the heap and never destroyed: only the ending can write its lines.
            auto* file = new TraceFile;
            if (!file->open(path)) ::_exit(100);
            for (std::size_t at = 0; at < lines.size();) {
                const std::size_t end = lines.find('\n', at) + 1;
                if (!file->append(std::string_view(lines).substr(at, end - at))) ::_exit(101);
                at = end;
            }
            ending.end();
            ::_exit(102);  // the ending did not end the process
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (ending.signal) {
            ASSERT_TRUE(WIFSIGNALED(status)) << ending.name << ": status " << status;
            EXPECT_EQ(WTERMSIG(status), ending.signal) << ending.name;
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << ending.name;
            EXPECT_EQ(WEXITSTATUS(status), ending.status) << ending.name;
        }
        EXPECT_EQ(readText(path), lines) << ending.name;
    }
}

// Lines of every length, one longer than a whole batch among them, arrive whole and in order.
TEST(TraceFile, LinesOfAnyLengthArriveInOrder) {
    TempDir dir("trace-lengths");
    const std::string path = dir / "trace.jsonl";
    std::string expected;
    {
        TraceFile file;
        ASSERT_TRUE(file.open(path));
        for (int i = 0; i < 4000; ++i) {
            const std::string line =
                std::string(static_cast<std::size_t>(i % 97), 'a' + static_cast<char>(i % 26)) + "\n";
            ASSERT_TRUE(file.append(line));
            expected += line;
            if (i == 2000) {
                const std::string huge(200 * 1024, 'z');
                ASSERT_TRUE(file.append(huge + "\n"));
                expected += huge + "\n";
            }
        }
        ASSERT_TRUE(file.close());
    }
    EXPECT_EQ(readText(path), expected);
}

// A batch falls due on the wall clock: what a frame traced is in the file soon after it,
// while the run goes on.
TEST(TraceFile, ABatchIsWrittenOnceItIsDue) {
    TempDir dir("trace-due");
    const std::string path = dir / "trace.jsonl";
    TraceFile file;
    ASSERT_TRUE(file.open(path));
    ASSERT_TRUE(file.append("{\"f\":1}\n"));
    ::usleep(static_cast<useconds_t>(TraceFile::kBatchSeconds * 2e6));
    ASSERT_TRUE(file.flushIfDue());
    EXPECT_EQ(readText(path), "{\"f\":1}\n");
}

}  // namespace
}  // namespace td::test
