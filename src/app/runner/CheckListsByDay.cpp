// `twentydays --check` for the lists that hold one entry per day: the level director's day
// roots (`levels`) and interview counts (`noOfinterview`), and the menu's locks
// (`levelLock`), by level index. The menu, the saved keys and the autoplay player count the
// days from the same constant (saved::kDays), so a list one short would leave the last day
// with nothing to start, no count on its complete panel or no lock, and a longer one an
// entry that no saved game can reach.
#include "app/runner/GameScenes.h"
#include "game/level/LevelControl.h"
#include "game/menu/MainMenuController.h"
#include "game/state/SavedKeys.h"
#include "platform/DataCheck.h"
#include "platform/GameObject.h"

namespace td {

namespace {

void checkListLength(const std::string& fileName, const GameObject& obj, const std::string& field, std::size_t size,
                     const char* entries, std::vector<std::string>& faults) {
    if (size == static_cast<std::size_t>(saved::kDays)) return;
    faults.push_back("scenes/" + fileName + ": " + obj.path() + ": " + field + ": lists " + std::to_string(size) + " " +
                     entries + ", and the game has " + std::to_string(saved::kDays) + " days: one each, in order");
}

void checkDayRoots(const std::string& dataDir, std::vector<std::string>& faults) {
    visitGameSceneObjects(dataDir, [&](const std::string& fileName, GameObject& obj) {
        if (const auto* director = obj.get<LevelControl>()) {
            checkListLength(fileName, obj, "LevelControl.levels", director->levels.size(), "day roots", faults);
            checkListLength(fileName, obj, "LevelControl.noOfinterview", director->noOfinterview.size(),
                            "interview counts", faults);
        }
        if (const auto* menu = obj.get<MainMenuController>())
            checkListLength(fileName, obj, "MainMenuController.levelLock", menu->levelLock.size(), "day locks", faults);
    });
}

}  // namespace

TD_DATA_CHECK(dayRoots, "lists by day", checkDayRoots);

}  // namespace td
