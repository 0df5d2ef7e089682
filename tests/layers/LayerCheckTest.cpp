// The build's include check (cmake/CheckLayers.cmake) on small trees of its own: each case is
// one file whose second line is an include, and either passes or is named as a fault with its
// file and line. The shipped tree passes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "support/TempDir.h"

namespace td::test {
namespace {

// Runs the CMake layer check as a child process and judges it by exit status and printed text.
// Most tests write a small tree into a temporary directory, hand its path to runCheck and compare
// the CheckResult that comes back; the last one hands over the real source tree. The included
// headers are not written into the small trees, so a passing case also shows that an include is
// judged by its path alone.
struct CheckResult {
    // Stays -1 when the command could not be started or did not exit normally, so it cannot be
    // taken for a pass.
    int status = -1;
    std::string output;
};

// An empty stamp leaves STAMP undefined for the script. The single quotes keep a path with spaces
// as one shell word.
CheckResult runCheck(const std::string& tree, const std::string& stamp = "") {
    std::string command = std::string("'") + TD_CMAKE + "' -DSOURCE_DIR='" + tree + "'";
    if (!stamp.empty()) command += " -DSTAMP='" + stamp + "'";
    // CMake takes -D definitions only ahead of -P, so the script comes last. popen reads standard
    // output alone; 2>&1 brings in the errors CMake prints on the other stream.
    command += std::string(" -P '") + TD_LAYER_CHECK + "' 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    // The output is read to its end first, so the child never blocks on a full pipe. pclose gives
    // a wait status, not an exit code: an exit with 1 usually arrives as 256, hence the macros.
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

struct Case {
    const char* file;
    const char* include;
    const char* fault;  // the start of the fault's line after "file:2: ", or null when it passes
};

// The row written as "  #  include" holds the check to directives with spaces around the hash.
const Case kCases[] = {
    // down the layers, and within a folder
    {"src/game/level/Director.cpp", "#include \"game/state/SavedKeys.h\"", nullptr},
    {"src/game/menu/Menu.cpp", "#include \"game/flow/SwitchIndex.h\"", nullptr},
    {"src/game/world/Walker.cpp", "#include \"game/world/Path.h\"", nullptr},
    {"src/game/ads/Ads.cpp", "#include <vector>", nullptr},
    {"src/platform/web/Store.cpp", "#include <emscripten.h>", nullptr},  // the browser's store, no window
    // up the layers, or sideways
    {"src/game/dialogue/Box.cpp", "#include \"game/level/LevelControl.h\"",
     "includes game/level/LevelControl.h: dialogue is below level"},
    {"src/game/state/Keys.h", "#include \"game/flow/Loader.h\"", "includes game/flow/Loader.h: state is below flow"},
    {"src/game/flow/Loader.h", "  #  include \"game/menu/Menu.h\"", "includes game/menu/Menu.h: flow is below menu"},
    {"src/game/ads/web/Ads.cpp", "#include \"game/menu/Menu.h\"", "includes game/menu/Menu.h: ads is below menu"},
    {"src/game/world/Walker.cpp", "#include \"game/dialogue/Box.h\"",
     "includes game/dialogue/Box.h: world and dialogue stand side by side"},
    {"src/game/menu/Menu.cpp", "#include \"game/extras/Extra.h\"",
     "includes game/extras/Extra.h: 'extras' is no game folder"},
    // what only the front-ends may include
    {"src/game/world/Walker.cpp", "#include <SDL.h>", "includes SDL.h: a window, GL or sound-device header"},
    {"src/game/level/Director.cpp", "#include \"app/desktop/Gl.h\"", "includes app/desktop/Gl.h: a window, GL"},
    {"src/platform/Audio.cpp", "#include <SDL2/SDL_mixer.h>", "includes SDL2/SDL_mixer.h: a window, GL"},
    {"src/platform/Draw.cpp", "#include <GL/gl.h>", "includes GL/gl.h: a window, GL"},
    {"src/platform/Engine.h", "#include \"game/state/SavedKeys.h\"",
     "includes game/state/SavedKeys.h: the engine knows nothing of the game"},
    {"src/platform/Engine.h", "#include \"services/TextTables.h\"",
     "includes services/TextTables.h: the engine knows nothing of the game or its services"},
};

TEST(LayerCheck, EachIncludeIsJudgedByTheLayersAndAFaultNamesItsFileAndLine) {
    for (const Case& c : kCases) {
        TempDir tree("layers");
        tree.write(c.file, std::string("// a file of the case\n") + c.include + "\n");
        const CheckResult result = runCheck(tree.str());
        if (!c.fault) {
            EXPECT_EQ(result.status, 0) << c.file << ": " << c.include << "\n" << result.output;
            continue;
        }
        EXPECT_NE(result.status, 0) << c.file << ": " << c.include;
        // For the Keys.h row this looks for "src/game/state/Keys.h:2: includes game/flow/Loader.h:
        // state is below flow". It is a substring search, so a row may give just the start of a
        // long message.
        EXPECT_NE(result.output.find(std::string(c.file) + ":2: " + c.fault), std::string::npos)
            << c.file << ": " << c.include << "\n"
            << result.output;
        EXPECT_NE(result.output.find("against the layers of cmake/GameLayers.cmake"), std::string::npos)
            << result.output;
    }
}

TEST(LayerCheck, AGameFolderTheTableLacksAndAGameFileOutsideTheFoldersAreFaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"src/game/extras/Extra.cpp", "src/game/extras/: a game folder with no row in the game's layers"},
        {"src/game/Loose.cpp", "src/game/Loose.cpp: a game file outside the folders of the game's layers"},
    };
    for (const auto& [file, fault] : cases) {
        TempDir tree("layers");
        // With no include in the file, the fault can come only from where it lies.
        tree.write(file, "int x;\n");
        const CheckResult result = runCheck(tree.str());
        EXPECT_NE(result.status, 0) << file;
        EXPECT_NE(result.output.find(fault), std::string::npos) << result.output;
    }
}

TEST(LayerCheck, OnlyAPassingTreeLeavesTheBuildsStamp) {
    TempDir tree("layers");
    tree.write("src/game/level/Director.cpp", "#include \"game/state/SavedKeys.h\"\n");
    EXPECT_EQ(runCheck(tree.str(), tree / "passed.stamp").status, 0);
    EXPECT_TRUE(std::filesystem::exists(tree / "passed.stamp"));

    // The same tree now gains an upward include, from state to level. The second run gets its own
    // stamp name, because passed.stamp already exists.
    tree.write("src/game/state/Keys.h", "#include \"game/level/Director.h\"\n");
    EXPECT_NE(runCheck(tree.str(), tree / "failed.stamp").status, 0);
    EXPECT_FALSE(std::filesystem::exists(tree / "failed.stamp"));
}

TEST(LayerCheck, TheShippedTreeKeepsItsLayers) {
    // TD_TEST_DIR must have no trailing slash, or parent_path would give the test directory itself
    // instead of the one above.
    const CheckResult result = runCheck(std::filesystem::path(TD_TEST_DIR).parent_path().string());
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
}  // namespace td::test
