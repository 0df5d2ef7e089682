// Input scripts from arbitrary bytes: a fault is a "FILE:LINE: message", never a crash.
// Run: build/fuzz/fuzz/td_fuzz_script -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<td::ScriptAction> actions;
    std::string error;
    if (!td::parseScript(text, "fuzz.script", actions, error) && error.rfind("fuzz.script:", 0) != 0) __builtin_trap();
    return 0;
}
