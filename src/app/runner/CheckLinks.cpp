// `twentydays --check` for the outward links of the build settings: each one there and an
// address the game may open (https). The addresses are not printed.
#include "game/menu/OutwardLinks.h"
#include "platform/DataCheck.h"

namespace td {

TD_DATA_CHECK(links, "outward links", [](const std::string& dataDir, std::vector<std::string>& faults) {
    const std::string path = dataDir + "/settings.json";
    std::string problem;
    const OutwardLinks links = readOutwardLinks(path, problem);
    if (!problem.empty()) {
        faults.push_back(problem);
        return;
    }
    for (const auto& [key, address] : {std::pair{"store", &links.store}, {"privacy", &links.privacy}, {"moregames", &links.moregames}})
        if (!isOpenableAddress(*address)) faults.push_back(path + ": links." + key + " is not an https address");
});

}  // namespace td
