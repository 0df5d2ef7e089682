// A session played in the window by real clicks and keys under Xvfb, recorded with --record,
// replays headless to the same trace: the same steps and objects at the same frames and times,
// the full-screen ads covering and closing where they did.
#include <fstream>
#include <vector>

#include "desktop/ScreenshotRun.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// The trace's lines of these kinds, as written.
std::vector<std::string> traceLines(const fs::path& file, const std::vector<std::string>& kinds) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        for (const std::string& kind : kinds)
            if (line.find("\"ev\":\"" + kind + "\"") != std::string::npos) out.push_back(line);
    return out;
}

std::size_t countOf(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(RecordedSession, ClickedInTheWindowReplaysHeadlessToTheSameTrace) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    if (runShell("command -v xdotool").status != 0) GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh)";
    const fs::path dir = scratchDir("recorded");
    fs::remove_all(dir / "window");
    fs::remove_all(dir / "headless");
    const std::string start = std::string(" --data ") + TD_SOURCE_DATA_DIR + " --fresh --start MainMenu --seed 7";
    // The first-run language panel, English; Tab and Enter to play; a drag on the world; Escape
    // back to the menu, whose interstitial then covers it for a while.
    const fs::path player = dir / "player.sh";
    std::ofstream(player)
        << TD_BINARY << start << " --save " << (dir / "window").string() << " --seconds 14 --record "
        << (dir / "session.txt").string() << " --trace " << (dir / "live.jsonl").string() << " & game=$!\n"
        << "w=$(xdotool search --sync --name 'Twenty Days' | head -1); sleep 2\n"
        << "xdotool mousemove --window $w 850 220 click 1; sleep 1.5\n"
        << "xdotool mousemove --window $w 640 618 click 1; sleep 2\n"
        << "xdotool mousemove --window $w 400 400 mousedown 1 mousemove --window $w 500 380 mouseup 1; sleep 1\n"
        << "xdotool key --window $w Tab Return; sleep 1\n"
        << "xdotool key --window $w Escape\n"
        << "wait $game\n";
    const ShellRun live =
        runShell(std::string("SDL_AUDIODRIVER=dummy ") + TD_XVFB_SCREEN + " 1600x900x24 sh " + player.string());
    ASSERT_EQ(live.status, 0) << live.output;
    const ShellRun replay =
        runShell(std::string(TD_BINARY) + " --headless" + start + " --save " + (dir / "headless").string() +
                 " --script " + (dir / "session.txt").string() + " --trace " + (dir / "replay.jsonl").string());
    ASSERT_EQ(replay.status, 0) << replay.output;

    const std::vector<std::string> played = traceLines(dir / "live.jsonl", {"step", "active"});
    const std::vector<std::string> replayed = traceLines(dir / "replay.jsonl", {"step", "active"});
    EXPECT_EQ(played, replayed);
    // The session did what a player does: chose a language by a click, played by the keys,
    // went back, and an ad covered the menu and closed.
    EXPECT_EQ(countOf(played, "\"name\":\"LanguageSet\""), 1u);
    EXPECT_EQ(countOf(played, "\"name\":\"MainmenuPlay\""), 1u);
    EXPECT_EQ(countOf(played, "\"name\":\"LevelselectionBack\""), 1u);
    const std::vector<std::string> covers = traceLines(dir / "live.jsonl", {"ad"});
    EXPECT_GE(countOf(covers, "\"op\":\"cover\""), 1u);
    EXPECT_EQ(covers, traceLines(dir / "replay.jsonl", {"ad"}));
    // Everything else the game did matches too (the window's own log lines aside).
    const std::vector<std::string> kinds{"scene",     "text",         "touch", "pref",
                                         "timescale", "interactable", "anim",  "audio"};
    EXPECT_EQ(traceLines(dir / "live.jsonl", kinds), traceLines(dir / "replay.jsonl", kinds));
}

}  // namespace
}  // namespace td::test
