// The command line from arbitrary bytes, the arguments split at zero bytes, through the parser
// `twentydays` itself calls: never a crash; a bad argument is one line that names it; what is
// taken is a run that can start (a mode, a data and a save folder, a frame rate).
// Run: build/fuzz/fuzz/td_fuzz_command_line -max_total_time=60 -dict=fuzz/command_line.dict
//      fuzz/seeds/command_line
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Require.h"
#include "app/runner/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"twentydays"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0) words.push_back(word);
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);

    td::Options options;
    std::string error;
    if (!td::parseOptions(static_cast<int>(words.size()), argv.data(), options, error)) {
        REQUIRE(!error.empty());
        const std::string line = td::badArgumentText(error);
        REQUIRE(line.rfind("twentydays: ", 0) == 0);
        REQUIRE(line.find('\n') == line.size() - 1);
        return 0;
    }
    REQUIRE(!options.dataDir.empty() && !options.saveDir.empty());
    REQUIRE(options.fps > 0);
    if (options.seconds) REQUIRE(*options.seconds >= 0);
    if (options.day) REQUIRE(*options.day >= 1 && *options.day <= 20);
    return 0;
}
