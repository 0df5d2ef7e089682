// A scene the game asks for while it runs and that cannot be built stops the run with the
// fault on stderr and status 2, and --check finds the same fault before any run.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// The shipped data, its scenes copied so a case can break one, the rest linked.
std::string shippedDataIn(const TempDir& dir) {
    const fs::path src = TD_SOURCE_DATA_DIR;
    const fs::path to = dir.path() / "data";
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(src))
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), to / entry.path().filename());
    fs::copy(src / "scenes", to / "scenes");
    return to.string();
}

TEST(SceneFaultAtRun, StopsTheRunWithTheFaultAndCheckFindsItFirst) {
    struct Case {
        const char* what;
        const char* file;  // under scenes/
        std::string text;  // its new content; "" removes it; "->" links it outside the data
        const char* says;
    };
    const Case cases[] = {
        {"a truncated gameplay scene", "GamePlay.scene", "include \"office\"\nobject level1 {\n  pos 0 0",
         "scenes/GamePlay.scene:3"},
        {"a missing gameplay scene", "GamePlay.scene", "", "cannot read"},
        {"a gameplay scene that includes itself", "GamePlay.scene", "include \"GamePlay\"\n", "repeats itself"},
        {"an empty gameplay scene", "GamePlay.scene", "# nothing yet\n",
         "scenes/GamePlay.scene:1: the file holds no objects"},
        {"an object name with a zero byte", "day1.scene", std::string("object lev\0el1 { }\n", 19),
         "control characters"},
        {"a part linked from outside the data", "day1.scene", "->", "scenes/day1.scene leads outside scenes/"},
        {"a broken main menu, reached from the boot screen", "MainMenu.scene", "object { }\n",
         "scenes/MainMenu.scene:1"},
    };
    for (const Case& c : cases) {
        TempDir dir("scene-fault");
        const std::string data = shippedDataIn(dir);
        const fs::path file = fs::path(data) / "scenes" / c.file;
        if (c.text == "->") {
            const std::string outside = dir.write("elsewhere/day1.scene", readText(file.string()));
            fs::remove(file);
            fs::create_symlink(outside, file);
        } else if (c.text.empty()) {
            fs::remove(file);
        } else {
            dir.write(fs::relative(file, dir.path()).string(), c.text);
        }
        const bool fromBoot = std::string(c.file) == "MainMenu.scene";
        const auto run = runBinary({"--headless", "--data", data, "--save", dir / "save", "--fresh", "--bot",
                                    "--seconds", "120", "--start", fromBoot ? "Boot" : "MainMenu"});
        EXPECT_EQ(run.status, 2) << c.what << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << "\n" << run.err;
        const std::string scene = fromBoot ? "MainMenu" : "GamePlay";
        EXPECT_NE(run.err.find("twentydays: the scene " + scene + " cannot be loaded"), std::string::npos) << run.err;

        const auto check = runBinary({"--check", "--data", data});
        EXPECT_EQ(check.status, 2) << c.what << "\n" << check.err;
        const std::string found = std::string(c.text.empty() ? "scenes/GamePlay.scene: missing" : c.says);
        EXPECT_NE(check.err.find(found), std::string::npos) << c.what << "\n" << check.err;
    }
}

}  // namespace
}  // namespace td::test
