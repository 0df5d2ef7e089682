#pragma once
#include <string>

namespace td {

// `twentydays --check`: builds every scene under DATA/scenes whose name starts with a capital
// letter (Boot, MainMenu, GamePlay; lower-case files are parts that scenes include) and runs
// every data check. Prints each fault; returns 0 when there is none, else 2.
int runDataCheck(const std::string& dataDir);

}  // namespace td
