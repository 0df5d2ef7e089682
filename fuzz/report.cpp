// The local analytics file from arbitrary bytes, as `twentydays --report` reads it from the save
// directory: never a crash; either the whole report and status 0, or one line on stderr naming
// the file and status 1, never half a report; the file is only read.
// Run: build/fuzz/fuzz/td_fuzz_report -max_total_time=60 fuzz/seeds/report
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "FreshDir.h"
#include "Require.h"
#include "services/LocalAnalytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const td::fuzz::FreshDir dir("report");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = dir.write("analytics.db", bytes);

    std::ostringstream out, err;
    const int status = td::printAnalyticsReport(dir.path().string(), 20, out, err);
    if (status == 0) {
        REQUIRE(err.str().empty());
        REQUIRE(out.str().rfind("Analytics of ", 0) == 0);
    } else {
        REQUIRE(status == 1);
        REQUIRE(out.str().empty());
        const std::string line = err.str();
        REQUIRE(line.rfind("twentydays: ", 0) == 0 && line.find(file) != std::string::npos);
        REQUIRE(line.find('\n') == line.size() - 1);
    }
    std::ifstream in(file, std::ios::binary);
    REQUIRE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
    return 0;
}
