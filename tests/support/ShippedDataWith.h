#pragma once
// A copy of the shipped data with one text replaced in one scene file, for tests of
// `twentydays --check` on faulty scene data.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace td::test {

inline std::string readFile(const std::filesystem::path& p) {
    std::stringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
}

// The copied data directory, or "" when `scene` does not hold `from`.
inline std::string dataWith(const TempDir& dir, const std::string& scene, const std::string& from,
                            const std::string& to) {
    namespace fs = std::filesystem;
    fs::copy(TD_SOURCE_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    const fs::path file = dir.path() / "data" / "scenes" / scene;
    std::string text = readFile(file);
    const auto at = text.find(from);
    if (at == std::string::npos) return {};
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
    return (dir.path() / "data").string();
}

}  // namespace td::test
