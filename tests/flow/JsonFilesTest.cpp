// The JSON files a tester or a build hands the game (remote settings, the ad network's file,
// the build settings): whatever they hold, the run stops with one line naming the file and
// status 2, never an uncaught exception.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/JsonText.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(JsonFiles, NumbersBeyondADoubleAndHugeFilesAreOneLineFaults) {
    TempDir dir("json");
    const std::string data = dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object A { }\n");
    // A file far over the limit, made sparse so the test writes nothing much.
    const std::string huge = dir / "huge.json";
    std::ofstream(huge) << "{";
    std::filesystem::resize_file(huge, 100u << 20);

    struct Case {
        const char* option;  // the option naming the file, or "settings" for data/settings.json
        std::string file;
        const char* problem;
    };
    const Case cases[] = {
        {"--remote-config", dir.write("r1.json", R"({"Timer_Game": 1e999})"), "number overflow"},
        {"--remote-config", dir.write("r2.json", R"({"Timer_Game": -1e400})"), "number overflow"},
        {"--remote-config", huge, "too large"},
        {"--ads", dir.write("a1.json", R"({"banner": {"latency": 1e999}})"), "number overflow"},
        {"--ads", dir.write("a2.json", R"({"coverSeconds": -1e400})"), "number overflow"},
        {"--ads", huge, "too large"},
        {"settings", R"({"ads": {"sdkKey": 1e999}, "links": {}})", "number overflow"},
        {"settings", "", "too large"},
    };
    for (const Case& c : cases) {
        const std::string settings = data + "/settings.json";
        std::filesystem::remove(settings);
        if (std::string(c.option) != "settings") {
            std::filesystem::copy(std::string(TD_SOURCE_DATA_DIR) + "/settings.json", settings);
            const auto r =
                runBinary({"--headless", "--data", data, "--save", dir / "save", "--seconds", "1", c.option, c.file});
            EXPECT_EQ(r.status, 2) << c.option << " " << c.file << "\n" << r.err;
            EXPECT_NE(firstLine(r.err).find(c.file + ": "), std::string::npos) << r.err;
            EXPECT_NE(firstLine(r.err).find(c.problem), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find("terminate"), std::string::npos) << r.err;
            continue;
        }
        if (*c.file.c_str())
            dir.write("data/settings.json", c.file);
        else
            std::filesystem::copy(huge, settings);
        const auto check = runBinary({"--check", "--data", data});
        EXPECT_EQ(check.status, 2) << check.err;
        EXPECT_NE(check.err.find(settings + ": "), std::string::npos) << check.err;
        EXPECT_NE(check.err.find(c.problem), std::string::npos) << check.err;
        EXPECT_EQ(check.err.find("terminate"), std::string::npos) << check.err;
        // A run plays on with the faulty values left empty (no ads, links closed).
        const auto run = runBinary({"--headless", "--data", data, "--save", dir / "save", "--seconds", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

TEST(JsonFiles, AFileIsReadUpToTheLimitAndNoFurther) {
    TempDir dir("json-limit");
    std::string text, error;
    const std::string exact = dir.write("exact.json", std::string(64, ' '));
    EXPECT_TRUE(readRegularFile(exact, 64, text, error)) << error;
    EXPECT_EQ(text.size(), 64u);
    EXPECT_FALSE(readRegularFile(dir.write("over.json", std::string(65, ' ')), 64, text, error));
    EXPECT_NE(error.find("over.json: too large"), std::string::npos) << error;
    EXPECT_FALSE(readRegularFile(dir.str(), 64, text, error));
    EXPECT_EQ(error, dir.str() + ": cannot be read (a directory)");
    EXPECT_FALSE(readRegularFile(dir / "absent.json", 64, text, error));
    EXPECT_EQ(error, dir / "absent.json" + ": cannot be read (No such file or directory)");
}

}  // namespace
}  // namespace td::test
