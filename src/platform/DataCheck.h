#pragma once
// Checks of the game's shipped data that `twentydays --check` runs, beyond the scenes: each
// subsystem that owns a kind of data (texts, settings files) adds one with TD_DATA_CHECK.
#include <functional>
#include <string>
#include <vector>

namespace td {

using DataCheck = std::function<void(const std::string& dataDir, std::vector<std::string>& faults)>;

inline std::vector<std::pair<std::string, DataCheck>>& dataChecks() {
    static std::vector<std::pair<std::string, DataCheck>> checks;
    return checks;
}

inline bool addDataCheck(std::string name, DataCheck check) {
    dataChecks().emplace_back(std::move(name), std::move(check));
    return true;
}

}  // namespace td

#define TD_DATA_CHECK(Tag, Name, Fn) [[maybe_unused]] static const bool tdDataCheck_##Tag = ::td::addDataCheck(Name, Fn)
