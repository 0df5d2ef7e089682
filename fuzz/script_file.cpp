// A --script file from arbitrary bytes, read from the disk by the runner's own reader: never a
// crash; a fault names the file; what is read is what its parser makes of the same text.
// Run: build/fuzz/fuzz/td_fuzz_script_file -max_total_time=60 fuzz/seeds/script
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FreshDir.h"
#include "Require.h"
#include "app/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const td::fuzz::FreshDir dir("script");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = dir.write("fuzz.script", text);

    std::vector<td::ScriptAction> read, parsed;
    std::string readError, parseError;
    const bool ok = td::loadScript(file, read, readError);
    const bool parses = td::parseScript(text, file, parsed, parseError);
    REQUIRE(ok == parses);
    if (!ok) {
        REQUIRE(readError.find(file) != std::string::npos);
        REQUIRE(readError.find(parseError) != std::string::npos);
    } else {
        REQUIRE(read.size() == parsed.size());
    }
    return 0;
}
