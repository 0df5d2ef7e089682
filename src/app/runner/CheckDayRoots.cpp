// `twentydays --check` for the days' roots: a scene's level director lists one root per day of
// the game in `levels`, by level index. The menu, the saved keys and the autoplay player count
// the days from the same constant (saved::kDays), so a list one short would leave the last day
// with nothing to start, and a longer one a root that no saved game can reach.
#include "app/runner/GameScenes.h"
#include "game/state/SavedKeys.h"
#include "game/level/LevelControl.h"
#include "platform/DataCheck.h"
#include "platform/GameObject.h"

namespace td {

namespace {

void checkDayRoots(const std::string& dataDir, std::vector<std::string>& faults) {
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        const auto* director = obj.get<LevelControl>();
        if (!director || director->levels.size() == static_cast<std::size_t>(saved::kDays)) return;
        faults.push_back("scenes/" + fileName + ": " + obj.path() + ": LevelControl.levels: lists " +
                         std::to_string(director->levels.size()) + " day roots, and the game has " +
                         std::to_string(saved::kDays) + " days: one root each, in order");
    });
}

}  // namespace

TD_DATA_CHECK(dayRoots, "day roots", checkDayRoots);

}  // namespace td
