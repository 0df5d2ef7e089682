// twentydays: the desktop game, the headless runner and the data tools in one program; the
// window itself is loaded only when it is asked for (app/WindowModule.h).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/WindowModule.h"
#include "app/runner/Check.h"
#include "app/runner/Options.h"
#include "app/runner/Report.h"
#include "app/runner/Runner.h"

namespace {

// What the program printed must have reached its reader: on a full disk (/dev/full) or a
// closed pipe the help, the summary or the report are lost, and the status says so.
int outputWritten(int status) {
    errno = 0;
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    const int why = errno;
    if (flushed && !std::ferror(stdout) && std::cout) return status;
    std::cerr << "twentydays: cannot write the output" << (why ? std::string(": ") + std::strerror(why) : std::string())
              << '\n';
    return status == 0 ? 1 : status;
}

int run(int argc, char** argv) {
    td::Options options;
    std::string error;
    if (!td::parseOptions(argc, argv, options, error)) {
        std::cerr << td::badArgumentText(error);
        return 2;
    }
    switch (options.mode) {
        case td::Options::Mode::Help:
            std::cout << td::usageText();
            return 0;
        case td::Options::Mode::Version:
            std::cout << td::versionText();
            return 0;
        case td::Options::Mode::Days:
            std::cout << td::daysText();
            return 0;
        case td::Options::Mode::Check:
            return td::runDataCheck(options.dataDir);
        case td::Options::Mode::Report:
            if (!options.notice.empty()) std::cerr << "twentydays: " << options.notice << '\n';
            return td::runReport(options);
        case td::Options::Mode::Desktop:
        case td::Options::Mode::Headless:
            break;
    }
    if (!options.notice.empty()) std::cerr << "twentydays: " << options.notice << '\n';
    td::RunWindow runWindow = nullptr;
    if (options.mode == td::Options::Mode::Desktop) {
        std::string why;
        if (!(runWindow = td::loadWindowModule(why))) {
            std::cerr << "twentydays: " << why << '\n';
            return 2;
        }
    }
    td::Runner runner(options);
    if (const int status = runner.setUp(); status != 0) return status;
    return runWindow ? runWindow(runner) : runner.runHeadless();
}

}  // namespace

int main(int argc, char** argv) { return outputWritten(run(argc, argv)); }
