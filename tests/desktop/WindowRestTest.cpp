// A window left alone on the menu keeps its picture and sleeps: its frames come far apart,
// each no longer than the game takes whole, and the session it records replays headless to
// the same trace as it played, the idle stretches and a click between them included.
#include <fstream>
#include <sstream>
#include <vector>

#include "desktop/ScreenshotRun.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// The seconds of each frame of a recorded session ("TIME frame SECONDS" lines).
std::vector<double> recordedFrames(const fs::path& session) {
    std::vector<double> frames;
    std::ifstream in(session);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string time, kind;
        double seconds = 0.0;
        if (words >> time >> kind >> seconds && kind == "frame") frames.push_back(seconds);
    }
    return frames;
}

std::vector<std::string> gameLines(const fs::path& trace) {
    std::vector<std::string> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"ev\":\"log\"") == std::string::npos) out.push_back(line);
    return out;
}

TEST(RestingWindow, SleepsOnAnIdleMenuAndItsSessionReplaysToTheSameTrace) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    if (runShell("command -v xdotool").status != 0) GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh)";
    const fs::path dir = scratchDir("resting");
    fs::remove_all(dir / "window");
    fs::remove_all(dir / "headless");
    const std::string start = std::string(" --data ") + TD_SOURCE_DATA_DIR + " --fresh --start MainMenu --seed 7";
    // The first-run language panel waits for a tap, then the menu waits: two idle stretches.
    const fs::path player = dir / "player.sh";
    std::ofstream(player) << TD_BINARY << start << " --save " << (dir / "window").string() << " --seconds 9 --record "
                          << (dir / "session.txt").string() << " --trace " << (dir / "live.jsonl").string()
                          << " & game=$!\n"
                          << "w=$(xdotool search --sync --name 'Twenty Days' | head -1); sleep 3\n"
                          << "xdotool mousemove --window $w 850 220 click 1\n"
                          << "wait $game\n";
    const ShellRun live =
        runShell(std::string("SDL_AUDIODRIVER=dummy ") + TD_XVFB_SCREEN + " 1600x900x24 sh " + player.string());
    ASSERT_EQ(live.status, 0) << live.output;

    const std::vector<double> frames = recordedFrames(dir / "session.txt");
    ASSERT_FALSE(frames.empty());
    std::size_t rested = 0;
    for (double seconds : frames) {
        EXPECT_LE(seconds, 0.1 + 1e-9) << "a frame longer than the game takes whole";
        rested += seconds >= 0.05 ? 1 : 0;
    }
    // A window drawing at 60 frames a second would have recorded about 540 frames of 17 ms;
    // asleep, most of its nine seconds go by in frames of up to 80 ms.
    EXPECT_LT(frames.size(), 300u);
    EXPECT_GE(rested, 40u);

    const ShellRun replay =
        runShell(std::string(TD_BINARY) + " --headless" + start + " --save " + (dir / "headless").string() +
                 " --script " + (dir / "session.txt").string() + " --trace " + (dir / "replay.jsonl").string());
    ASSERT_EQ(replay.status, 0) << replay.output;
    const std::vector<std::string> played = gameLines(dir / "live.jsonl");
    EXPECT_EQ(played, gameLines(dir / "replay.jsonl"));
    // The click between the stretches chose a language: the rested window took it.
    std::size_t chosen = 0;
    for (const std::string& line : played) chosen += line.find("\"name\":\"LanguageSet\"") != std::string::npos;
    EXPECT_EQ(chosen, 1u);
}

}  // namespace
}  // namespace td::test
