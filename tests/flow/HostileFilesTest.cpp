// Files where the game expects its own or a tester's: a FIFO nobody writes to or reads, a
// device that never ends, a script too large, a data folder that is not there. Each run says
// what is wrong with which file in one line and ends; none waits for ever.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/runner/Script.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kNoHang = 60;  // far longer than any of these runs takes

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        data = dir.gameDataWithoutScenes("data");
        dir.write("data/scenes/Boot.scene", "object A { }\n");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    std::vector<std::string> run(std::vector<std::string> more) const {
        std::vector<std::string> args{"--headless", "--data", data, "--save", dir / "save", "--seconds", "1"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    TempDir dir{"hostile"};
    std::string data;
    const std::string fifo = dir / "fifo";
};

TEST_F(HostileFiles, AFifoOrADeviceGivenOnTheCommandLineIsNamedAndTheRunEnds) {
    // A script past the limit, made sparse so the test writes nothing much.
    const std::string hugeScript = dir / "huge.script";
    std::ofstream(hugeScript) << "0 bot on\n";
    fs::resize_file(hugeScript, kMaxScriptBytes + 1);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--script", fifo}, "cannot read script " + fifo + ": not a regular file (a FIFO)"},
        {{"--script", "/dev/zero"}, "cannot read script /dev/zero: not a regular file (a character device)"},
        {{"--script", hugeScript},
         "cannot read script " + hugeScript + ": too large (over " + std::to_string(kMaxScriptBytes) + " bytes)"},
        {{"--remote-config", fifo}, "--remote-config: " + fifo + ": not a regular file (a FIFO)"},
        {{"--ads", fifo}, fifo + ": not a regular file (a FIFO)"},
        {{"--trace", fifo}, "cannot write the trace file " + fifo + ": a FIFO that nobody reads"},
    };
    for (const Case& c : cases) {
        const auto r = runBinary(run(c.args), {.stdoutTo = "", .killAfterSeconds = kNoHang});
        EXPECT_EQ(r.status, 2) << c.says << "\n" << r.err;
        EXPECT_NE(r.err.find("twentydays: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

// A faulty file of the data: --check reports it, and a run says so on stderr whether it stops
// (a text table it shows) or plays on without what the file held (the build settings).
TEST(HostileData, AFifoOrAFaultyFileInTheDataIsAFaultOfTheCheckAndSaidByTheRun) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    struct Case {
        const char* file;  // under data/
        std::string text;  // its new content; "" makes it a FIFO
        const char* says;  // after "PATH: "
        bool runStops;
    };
    const Case cases[] = {
        {"settings.json", "", "not a regular file (a FIFO)", false},
        {"settings.json", "{\"ads\": [", "not valid JSON", false},
        {"settings.json", deep, "not valid JSON: nested deeper than 64 levels", false},
        {"text/en.json", "", "not a regular file (a FIFO)", true},
        {"text/en.json", "{\"a\": " + deep + "}", "not valid JSON: nested deeper than 64 levels", true},
    };
    for (const Case& c : cases) {
        TempDir own("hostile-data");
        // The shipped scenes: the boot screen's ads read the settings.
        const std::string data = own.gameDataWithoutScenes("data");
        fs::copy(fs::path(TD_SOURCE_DATA_DIR) / "scenes", fs::path(data) / "scenes",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string file = data + "/" + c.file;
        fs::remove(file);
        if (c.text.empty()) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            own.write(std::string("data/") + c.file, c.text);
        }
        const std::string says = file + ": " + c.says;
        const auto check = runBinary({"--check", "--data", data}, {.stdoutTo = "", .killAfterSeconds = kNoHang});
        EXPECT_EQ(check.status, 2) << c.file << "\n" << check.err;
        EXPECT_NE(check.err.find(says), std::string::npos) << check.err;
        const auto r = runBinary({"--headless", "--data", data, "--save", own / "save", "--seconds", "1"},
                                 {.stdoutTo = "", .killAfterSeconds = kNoHang});
        EXPECT_EQ(r.status, c.runStops ? 2 : 0) << c.file << "\n" << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
}

// 24 files each including the next twice stand for 2^24 copies of the last: --check and a run
// both refuse the scene at once, naming the include chain, instead of growing for ever.
TEST(HostileData, ASceneOfDoubleIncludesIsRefusedAtOnceByTheCheckAndTheRun) {
    TempDir dir("double-includes");
    const std::string data = dir.gameDataWithoutScenes("data");
    for (const char* scene : {"MainMenu", "GamePlay"})
        dir.write(std::string("data/scenes/") + scene + ".scene", "object A { }\n");
    dir.write("data/scenes/Boot.scene", "include \"fan1\"\ninclude \"fan1\"\n");
    for (int i = 1; i < 24; ++i) {
        const std::string next = "fan" + std::to_string(i + 1);
        dir.write("data/scenes/fan" + std::to_string(i) + ".scene",
                  "include \"" + next + "\"\ninclude \"" + next + "\"\n");
    }
    dir.write("data/scenes/fan24.scene", "object leaf { }\n");
    std::string chain = "scenes/Boot.scene";
    for (int i = 1; i <= 16; ++i) chain += " > scenes/fan" + std::to_string(i) + ".scene";
    const std::string fault =
        "scenes/fan15.scene:1: include of scenes/fan16.scene nests deeper than 16 files (in " + chain + ")\n";
    const auto check = runBinary({"--check", "--data", data}, {.stdoutTo = "", .killAfterSeconds = kNoHang});
    EXPECT_EQ(check.status, 2) << check.err;
    EXPECT_EQ(check.err, fault + "1 fault(s) in " + data + "\n");
    const auto r = runBinary({"--headless", "--data", data, "--save", dir / "save", "--seconds", "1"},
                             {.stdoutTo = "", .killAfterSeconds = kNoHang});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(fault), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the scene Boot cannot be loaded"), std::string::npos) << r.err;
}

// A material's texture or an image's sprite named outside data/textures is a fault of the
// scene, as an include outside scenes/ is.
TEST(DataCheck, AnAssetNamedOutsideTheTexturesIsAFault) {
    TempDir dir("asset-names");
    const std::string data = dir.gameDataWithoutScenes("data");
    for (const char* scene : {"MainMenu", "GamePlay"})
        dir.write(std::string("data/scenes/") + scene + ".scene", "object A { }\n");
    dir.write(
        "data/scenes/Boot.scene",
        "material up { texture \"../../etc/hostname\" }\n"
        "material root { texture \"/etc/hostname\" }\n"
        "material fine { texture \"sheets.png\" }\n"
        "object Canvas {\n  comp Canvas { }\n  object icon { comp Rect { } comp Image { sprite \"../../x\" } }\n}\n");
    const auto r = runBinary({"--check", "--data", data});
    EXPECT_EQ(r.status, 2) << r.err;
    for (const char* fault :
         {"scenes/Boot.scene: material up: texture \"../../etc/hostname\" must name a file under textures/",
          "scenes/Boot.scene: material root: texture \"/etc/hostname\" must name a file under textures/",
          "scenes/Boot.scene: object 'Canvas/icon': sprite \"../../x\" must name a file under textures/sprites/"})
        EXPECT_NE(r.err.find(fault), std::string::npos) << fault << "\n" << r.err;
    EXPECT_EQ(r.err.find("material fine"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("3 fault(s)"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("scene Boot: ok"), std::string::npos) << r.out;
}

TEST(DataCheck, AFolderThatIsNotThereIsOneLine) {
    const auto r = runBinary({"--check", "--data", "/nonexistent"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "twentydays: /nonexistent: no such folder\n");
    EXPECT_EQ(r.out, "");
}

// What the program prints must reach its reader: on a full device the run fails and says so.
TEST(Output, WrittenToAFullDeviceIsAFault) {
    TempDir dir("full");
    const std::string data = dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object A { }\n");
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"--version"},
        {"--headless", "--data", data, "--save", dir / "save", "--seconds", "1"},
        {"--report", "--save", dir / "save"},
    };
    for (const auto& args : commands) {
        const auto r = runBinary(args, {.stdoutTo = "/dev/full", .killAfterSeconds = 0});
        EXPECT_NE(r.status, 0) << args[0] << "\n" << r.err;
        EXPECT_NE(r.err.find("twentydays: cannot write the output: No space left on device"), std::string::npos)
            << args[0] << "\n"
            << r.err;
        // Nothing else is wrong: the same command to a file that takes it succeeds.
        EXPECT_EQ(runBinary(args).status, 0) << args[0];
    }
}

}  // namespace
}  // namespace td::test
