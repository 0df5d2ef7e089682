// twentydays: the desktop game, the headless runner and the data tools in one program.
#include <iostream>

#include "app/runner/Check.h"
#include "app/runner/Options.h"
#include "app/runner/Report.h"
#include "app/runner/Runner.h"

namespace td {
// The desktop front-end, when it is built in (returns an exit status).
int runDesktop(Runner& runner) __attribute__((weak));
}  // namespace td

int main(int argc, char** argv) {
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
        case td::Options::Mode::Check:
            return td::runDataCheck(options.dataDir);
        case td::Options::Mode::Report:
            return td::runReport(options);
        case td::Options::Mode::Desktop:
        case td::Options::Mode::Headless:
            break;
    }
    td::Runner runner(options);
    if (const int status = runner.setUp(); status != 0) return status;
    if (options.mode == td::Options::Mode::Desktop) {
        if (!td::runDesktop) {
            std::cerr << "twentydays: this build has no window; run it with --headless\n";
            return 2;
        }
        return td::runDesktop(runner);
    }
    return runner.runHeadless();
}
