/*
 * Checks the game's command line from the outside: most tests start the binary through runBinary
 * and judge it by its exit status, its two output streams and the trace file it leaves. Tests on
 * the HeadlessCli fixture get a fresh data tree and save path, take the common arguments from
 * base() and append their own. Status 2 goes with arguments, files or scenes that cannot be used,
 * and status 1 with a run that did not end as asked. The last test builds a Runner in this process
 * instead and steps it frame by frame, so that it can look at the stick between frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/runner/Runner.h"
#include "platform/Ui.h"
#include "support/Probe.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// A boot scene with one button whose click adds 7 to a probe.
const char* kBoot = R"(
object Target { comp Probe { } }
object Canvas {
  comp Canvas { }
  object btn {
    comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }
    comp Button { onClick Target Probe.Add 7 }
  }
}
)";

// GoogleTest builds a new fixture for each test, so a test may overwrite a scene or add files to
// the directory without touching what the next one sees.
class HeadlessCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir.gameDataWithoutScenes("data");
        dir.gameDataWithoutScenes("empty");
        // With its scenes directory gone, this tree serves as the data that cannot be read, while
        // "data" stays usable.
        std::filesystem::remove_all(dir / "empty/scenes");
        // The button has no onClick here. A tap on it still leaves a touch event in the trace, and
        // that is all the tests on this scene count.
        dir.write("data/scenes/Boot.scene",
                  "object Canvas {\n  comp Canvas { }\n  object btn {\n    comp Rect { anchorMin 0 0; anchorMax 1 1 "
                  "}\n    comp Button { }\n  }\n}\n");
    }
    // Sets neither a length nor a script, so each test has to bring what ends its run. Some cases
    // give --data or --save a second time after these, and they depend on the later value being
    // the one that counts.
    std::vector<std::string> base() const { return {"--headless", "--data", dir / "data", "--save", dir / "save"}; }
    TempDir dir;
};

TEST_F(HeadlessCli, BadArgumentsExitWithStatusTwoAndSayWhatIsWrong) {
    // The message is only the start of the expected line, without the program's name, so a case
    // may stop before the part that quotes the argument.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Several values sit just past a bound: day 21 of 20, a render scale of 0.4 below 0.5, and a
    // seed of 18446744073709551616, which is one more than the largest 64-bit unsigned number. A
    // reader that wrapped or clamped would take that seed without complaint.
    const Case cases[] = {
        {{"--fps", "0"}, "--fps takes frames per second from 1 to 100000, found '0'"},
        {{"--fps", "sixty"}, "--fps takes frames per second"},
        {{"--seconds", "-1"}, "--seconds takes a number of seconds, found '-1'"},
        {{"--seconds", "nan"}, "--seconds takes a number of seconds"},
        {{"--start", "Office"}, "--start takes Boot, MainMenu, GamePlay or Ending, found 'Office'"},
        {{"--start", "GamePlay", "--day", "21"}, "--day takes a day from 1 to 20, found '21'"},
        {{"--day", "3"}, "--day goes with --start GamePlay"},
        {{"--until", "LevelCompleteFunction"}, "--until takes EV:NAME"},
        {{"--pref", "levelNo"}, "--pref takes KEY=VALUE, found 'levelNo'"},
        {{"--seed", "-4"}, "--seed takes a whole number"},
        // Forms the C number readers take, and make something else of, without a word.
        {{"--seconds", "0x10"}, "--seconds takes a number of seconds, found '0x10'"},
        {{"--seconds", " 5"}, "--seconds takes a number of seconds"},
        {{"--fps", "+60"}, "--fps takes frames per second"},
        {{"--seconds", "+60"}, "--seconds takes a number of seconds, found '+60'"},
        {{"--at", "+60"}, "--at takes a number of seconds, found '+60'"},
        {{"--render-scale", "0.4"}, "--render-scale takes a share of the window from 0.5 to 1, found '0.4'"},
        {{"--render-scale", "1.5"}, "--render-scale takes a share of the window from 0.5 to 1, found '1.5'"},
        {{"--render-scale", "half"}, "--render-scale takes a share of the window"},
        {{"--seed", "18446744073709551616"},
         "--seed takes a whole number from 0 to 18446744073709551615, found '18446744073709551616'"},
        {{"--save", ""}, "--save needs a value, found ''"},
        {{"--data", ""}, "--data needs a value, found ''"},
        {{"--script", dir.str()}, "--script takes a file, and '" + dir.str() + "' is a directory"},
        {{"--trace"}, "--trace needs a value"},
        {{"--record", "session.txt"}, "--record records a session in the window, not with --headless"},
        {{"--record", dir.str()}, "--record takes a file, and '" + dir.str() + "' is a directory"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unknown option 'extra'"},
        // What the line quotes of an argument: control characters escaped, a huge one cut.
        {{"--bogus\nline two"}, "unknown option '--bogus\\nline two'"},
        {{"--x\x1b[31m\t"}, "unknown option '--x\\x1b[31m\\x09'"},
        {{std::string(100000, 'a')}, "unknown option '" + std::string(200, 'a')},
    };
    for (const Case& c : cases) {
        auto args = base();
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runBinary(args);
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.err;
        // Searching backwards from position 0 can match only at position 0, so this asks whether
        // the output starts with the text. It also catches an empty output, for which both sides
        // of the newline check below would be npos and agree.
        EXPECT_EQ(r.err.rfind("twentydays: " + c.message, 0), 0u) << r.err;
        // One line that says where to look, not the whole usage.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        // The bound matters for the argument of 100000 letters: "twentydays: " takes 12
        // characters, "unknown option '" 16 and the quoted part 200, 228 in all, which leaves 91
        // for the end of the quote and the hint.
        EXPECT_LT(r.err.size(), 320u) << r.err.substr(0, 400);
        EXPECT_NE(r.err.find("(try 'twentydays --help')"), std::string::npos) << r.err;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndTheWindowsKeysAndVersionSaysTheProjectVersion) {
    const auto help = runBinary({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"usage: twentydays", "--headless", "--version", "In the window:", "Escape", "Enter, Space",
                             "F11", "game controller", "--render-scale"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
    const auto version = runBinary({"--version"});
    EXPECT_EQ(version.status, 0);
    // Compared whole, newline included, so that a script can take the version from the output
    // without trimming other text.
    EXPECT_EQ(version.out, std::string("twentydays ") + TD_EXPECTED_VERSION + "\n");
}

// Scripts that go through the days ask the game how many there are: the number alone on its
// line, whatever else the command line holds, and the same bound that --day and --help name.
TEST(CommandLine, DaysPrintsTheNumberOfDaysAloneOnItsLine) {
    // The second list names a data directory that does not exist, so the answer must not depend on
    // reading the data. Only the first list spells out its type; the element type of the braced
    // range is deduced from it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--days"}, {"--headless", "--days", "--data", "/nonexistent"}}) {
        const auto days = runBinary(args);
        EXPECT_EQ(days.status, 0) << days.err;
        EXPECT_EQ(days.out, "20\n");
        EXPECT_EQ(days.err, "");
    }
    const auto help = runBinary({"--help"});
    EXPECT_NE(help.out.find("twentydays --days\n"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("play day N (1-20)"), std::string::npos) << help.out;
    EXPECT_EQ(runBinary({"--headless", "--start", "GamePlay", "--day", "20", "--days"}).status, 0)
        << "the last day is a day";
}

// A headless run that nobody drives waits at the boot screen's tap to continue; it says so
// rather than leave a summary that looks like a game played.
TEST_F(HeadlessCli, ARunThatNobodyDrivesSaysItIdledOnTheBootScreen) {
    struct Case {
        std::vector<std::string> args;
        bool idle;
        int status;  // a player's run that ends before a day is complete is a failed one
    };
    // The three runs differ only in who drives. The bot's run shows that idling and failing are
    // told apart: somebody played, so there is no idle notice, but two seconds complete no day and
    // the status is 1.
    const Case cases[] = {
        {{"--seconds", "2"}, true, 0},
        {{"--seconds", "2", "--script", dir.write("tap.script", "0.5 tap btn\n")}, false, 0},
        {{"--seconds", "2", "--bot"}, false, 1},
    };
    for (const Case& c : cases) {
        auto args = base();
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runBinary(args);
        ASSERT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.out.find("s simulated"), std::string::npos) << r.out;
        // Compares whether the notice is there with whether it should be, so a notice in a driven
        // run fails the test as much as a missing one in an idle run.
        EXPECT_EQ(r.out.find("idled on the boot screen because nobody tapped") != std::string::npos, c.idle) << r.out;
    }
}

TEST_F(HeadlessCli, UnusableFilesAndDataExitWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each path is well formed and passes as an argument; the fault shows only when it is opened.
    // The trace path fails because its parent directories do not exist.
    const Case cases[] = {
        {{"--script", dir / "no-such-script"}, "cannot read script"},
        {{"--trace", dir / "no/such/dir/trace.jsonl"}, "cannot write the trace file"},
        {{"--data", dir / "empty"}, "cannot read"},
    };
    for (const Case& c : cases) {
        auto args = base();
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runBinary(args);
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// A save directory that is a regular file: nothing can have been read from it or moved aside,
// and the run says so, goes on with settings for the run only and leaves the file alone.
TEST_F(HeadlessCli, ASaveDirectoryThatIsAFileIsNamedAsSuchAndLeftAlone) {
    const std::string file = dir.write("not-a-dir", "someone's notes\n");
    const auto r = runBinary({"--headless", "--data", dir / "data", "--save", file, "--seconds", "0.5"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("the save directory " + file + " is not a directory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("settings will not be saved"), std::string::npos) << r.err;
    // The search runs over the whole output, the quoted path included, so the file's name must not
    // contain the word "moved".
    EXPECT_EQ(r.err.find("moved"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("could not be read"), std::string::npos) << r.err;
    EXPECT_EQ(readText(file), "someone's notes\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// A scene the run starts with that cannot be built is named as a scene asked for later is,
// the boot scene a player who has booted passes through too.
TEST_F(HeadlessCli, AFirstSceneThatCannotBeLoadedIsNamed) {
    struct Case {
        const char* boot;  // the boot scene's text
        const char* start;
        const char* scene;  // the one named
    };
    // The broken text stops the run at Boot even when MainMenu was asked for, because the boot
    // scene is built on the way. In the third case the boot text can be built, so the fault moves
    // on to the scene that was asked for.
    const Case cases[] = {
        {"object {\n", "Boot", "Boot"},
        {"object {\n", "MainMenu", "Boot"},
        {"object A { }\n", "MainMenu", "MainMenu"},  // no menu scene in this data
    };
    for (const Case& c : cases) {
        // Replaces the boot scene written by SetUp. Every case writes its own text, so none
        // inherits the one before.
        dir.write("data/scenes/Boot.scene", c.boot);
        auto args = base();
        args.insert(args.end(), {"--start", c.start});
        const auto r = runBinary(args);
        EXPECT_EQ(r.status, 2) << c.start << "\n" << r.err;
        EXPECT_NE(r.err.find(std::string("twentydays: the scene ") + c.scene + " cannot be loaded\n"),
                  std::string::npos)
            << c.start << "\n"
            << r.err;
    }
}

// A bot that is out of days before the event --until waits for: the run did not end as asked.
TEST(CommandLine, ABotOutOfDaysBeforeTheUntilEventFails) {
    // Stands outside the fixture and passes no --data, so the run uses the game's default data,
    // where day 20 can be played.
    TempDir dir("bot-until");
    // Starting at day 20, the last one, leaves the bot a single day to play. The awaited event has
    // the right EV:NAME form, so it passes the argument check and the run fails only at its end,
    // with status 1 and not 2.
    const auto r = runBinary({"--headless", "--fresh", "--save", dir / "save", "--start", "GamePlay", "--day", "20",
                              "--bot", "--until", "step:NeverCalled"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("bot: 1 day(s) played, days 20-20"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("twentydays: --until step:NeverCalled: no such event before the run ended"), std::string::npos)
        << r.err;
}

// When the trace cannot be trusted or the run cannot end as asked, the run says so.
TEST_F(HeadlessCli, ATraceThatCannotBeWrittenOrAnEndThatNeverComesIsAFault) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // /dev/full can be opened, but writes to it fail for lack of space, so the first case reaches
    // a fault in writing and not the one in opening that another test covers. The second case
    // gives no --seconds and therefore runs to the 10800 s limit its message names.
    const Case cases[] = {
        {{"--trace", "/dev/full", "--seconds", "1"},
         2,
         "cannot write the trace file /dev/full: No space left on device"},
        {{"--until", "step:NeverCalled"}, 1, "--until step:NeverCalled: no such event in the first 10800 s"},
        {{"--bot", "--seconds", "2"}, 1, "autoplay: the run ended before any day was completed"},
    };
    for (const Case& c : cases) {
        auto args = base();
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runBinary(args);
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find("twentydays: " + c.message), std::string::npos) << r.err;
    }
}

TEST_F(HeadlessCli, EveryTraceLineIsJsonWhateverBytesAValueHolds) {
    // The byte 0xFF never occurs in valid UTF-8, so copying the name into the trace as it stands
    // would make the line invalid JSON.
    const std::string script = dir.write("odd.script", "0.5 tap b\xffutton\n");
    auto args = base();
    // The value's literal is split before its last letter because "e" is a hex digit and would be
    // read as part of the escape before it. The byte 0xC3 opens a two-byte UTF-8 sequence, and the
    // plain letter after it leaves that sequence broken.
    args.insert(args.end(), {"--pref",
                             "playerName=Ay\xfe\xc3"
                             "e",
                             "--script", script, "--seconds", "1", "--verbose", "--trace", dir / "trace.jsonl"});
    const auto r = runBinary(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(readText(dir / "trace.jsonl"));
    bool pref = false, tap = false;
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that does not parse gives a discarded value, which is not an
        // object, so the check below fails with the line printed. The parser also refuses invalid
        // UTF-8.
        const auto j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(j.is_object()) << line;
        // The event name is tested first because only some events carry the other key, and reading
        // an absent key of a const json object is undefined. A stray byte is expected as the code
        // point of the same value: 0xFE becomes U+00FE.
        pref = pref || (j["ev"] == "pref" && j["value"] == "Ay\u00fe\u00c3e");
        tap = tap || (j["ev"] == "log" && j["text"].get<std::string>().find("b\u00ffutton") != std::string::npos);
    }
    EXPECT_TRUE(pref) << "the saved value, its stray bytes written by their values";
    EXPECT_TRUE(tap) << "the script's button name in the log line";
}

TEST_F(HeadlessCli, ScriptFaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"soon tap btn\n", 1, "expected a time in seconds (or +seconds), found 'soon'"},
        {"1 tap btn\n+x tap btn\n", 2, "expected a time"},
        {"# warm up\n\n1 dance\n", 3, "unknown action 'dance'"},
        {"1 joystick 0 1\n", 1, "joystick takes X Y SECONDS"},
        {"1 joystick 0 nan 1\n", 1, "joystick takes X Y SECONDS"},
        {"1 tap\n", 1, "tap takes one name"},
        {"1 bot maybe\n", 1, "bot takes on or off"},
        {"-1 tap btn\n", 1, "expected a time"},
        {"2 tap btn\n1.5 tap btn\n", 2, "time 1.5 comes before the line above (at 2 s); lines go in time order"},
        // A recorded session's lines.
        {"0 frame\n", 1, "frame takes the frame's SECONDS (0 to 10)"},
        {"0 frame -0.01\n", 1, "frame takes the frame's SECONDS (0 to 10)"},
        {"0 frame 11\n", 1, "frame takes the frame's SECONDS (0 to 10)"},
        {"0 screen 1280\n", 1, "screen takes WIDTH HEIGHT in pixels (1 to 65536)"},
        {"0 screen 0 720\n", 1, "screen takes WIDTH HEIGHT in pixels (1 to 65536)"},
        {"0 touch 0 pressed 1 2\n", 1, "touch takes FINGER (0 to 999) began|moved|ended X Y"},
        {"0 touch -1 began 1 2\n", 1, "touch takes FINGER (0 to 999) began|moved|ended X Y"},
        {"0 touch 0 began 1 inf\n", 1, "touch takes FINGER (0 to 999) began|moved|ended X Y"},
        {"0 tapat 5\n", 1, "tapat takes X Y"},
        {"0 stick 0 1e9\n", 1, "stick takes X Y"},
        {"0 adclose now\n", 1, "adclose takes nothing"},
        {"0 ads nobody\n", 1, "ads takes player or scripted"},
    };
    for (const Case& c : cases) {
        const std::string script = dir.write("bad.script", c.text);
        auto args = base();
        // One second is shorter than the 2 s at which the out-of-order case begins, so its fault
        // has to be found when the script is read and not when the line comes due.
        args.insert(args.end(), {"--script", script, "--seconds", "1"});
        const auto r = runBinary(args);
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.err.find(script + ":" + std::to_string(c.line) + ": " + c.message), std::string::npos) << r.err;
    }
}

// A recorded session runs its own frames, each as long as its line says, and ends with the
// last; a line of input goes to the frame below it.
TEST_F(HeadlessCli, ARecordedSessionRunsItsFramesAsTheyRanAndEndsWithTheLast) {
    // Each frame line carries the time at which it starts, the sum of the frames before it: 0,
    // then 0.25, then 0.25 + 0.5 = 0.75.
    const std::string session = dir.write("session.txt",
                                          "# recorded\n0 ads player\n0 screen 1280 720\n0 frame 0.25\n"
                                          "0.25 frame 0.5\n0.75 frame 0.0166\n");
    auto args = base();
    args.insert(args.end(), {"--script", session, "--trace", dir / "trace.jsonl"});
    const auto r = runBinary(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // 0.25 + 0.5 + 0.0166 = 0.7666 s. No --seconds is given, so the end comes from the session
    // itself.
    EXPECT_NE(r.out.find("ran 3 frames, 0.7666 s simulated"), std::string::npos) << r.out;
}

TEST_F(HeadlessCli, TheTraceIsJsonLinesWithFrameTimesAndEventAndAtLeastFourDecimals) {
    // A time with a plus counts from the line above, so the second tap comes at 0.75 s, and both
    // fit into the run of one second.
    const std::string script = dir.write("taps.script", "0.5 tap btn\n+0.25 tap btn\n");
    auto args = base();
    args.insert(args.end(), {"--script", script, "--seconds", "1", "--trace", dir / "trace.jsonl"});
    const auto r = runBinary(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(readText(dir / "trace.jsonl"));
    // Matched against the raw line, because a parsed number no longer tells how many decimals were
    // written. It also fixes the order of the keys, with "rt" directly after "t".
    const std::regex decimals(R"re("t":-?\d+\.\d{4,},"rt":-?\d+\.\d{4,})re");
    int count = 0, touches = 0;
    long long lastFrame = -1;
    double lastRt = -1.0;
    for (std::string line; std::getline(lines, line); ++count) {
        const auto j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(j.is_object()) << line;
        ASSERT_TRUE(j["f"].is_number_integer()) << line;
        ASSERT_TRUE(j["t"].is_number() && j["rt"].is_number() && j["ev"].is_string()) << line;
        EXPECT_TRUE(std::regex_search(line, decimals)) << line;
        // Equal frame numbers are allowed, since several events can fall in one frame; only a step
        // back is a fault. The same holds for the times below.
        EXPECT_GE(j["f"].get<long long>(), lastFrame) << "in the order things happened: " << line;
        EXPECT_GE(j["rt"].get<double>(), lastRt) << line;
        lastFrame = j["f"].get<long long>();
        lastRt = j["rt"].get<double>();
        if (j["ev"] == "touch") {
            ++touches;
            EXPECT_EQ(j["obj"], "btn");
        }
    }
    EXPECT_GE(count, 3);
    EXPECT_EQ(touches, 2);
}

TEST_F(HeadlessCli, UntilStopsAtTheFirstMatchingEvent) {
    // The second tap, at 2 s, would leave another touch event if the run went on, so counting one
    // touch shows that it stopped.
    const std::string script = dir.write("taps.script", "1 tap btn\n+1 tap btn\n");
    auto args = base();
    args.insert(args.end(), {"--script", script, "--until", "touch:btn", "--trace", dir / "trace.jsonl"});
    const auto r = runBinary(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(readText(dir / "trace.jsonl"));
    long long touchFrame = -1, lastFrame = -1;
    int touches = 0;
    double touchRt = 0.0;
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        lastFrame = j["f"];
        // The commas keep all three assignments under the condition, while lastFrame above follows
        // every line. The two frame numbers therefore differ if anything was traced in a later
        // frame.
        if (j["ev"] == "touch") ++touches, touchFrame = j["f"], touchRt = j["rt"];
    }
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(lastFrame, touchFrame) << "no frame ran after the matching one";
    // The touch is expected at 1 + 1/60, about 1.0167 s, with one frame of slack either way, so
    // times from 1 s to about 1.0333 s pass.
    EXPECT_NEAR(touchRt, 1.0 + 1.0 / 60.0, 1.0 / 60.0 + 1e-6) << "pressed at 1 s, lifted a frame later";
    EXPECT_NE(r.out.find("ran " + std::to_string(touchFrame) + " frames"), std::string::npos) << r.out;
}

// The script drives a run in this process: the stick is held for its seconds and released,
// clamped to the unit disc; a tap reaches the button by a step its click calls.
TEST(Script, JoystickHoldsAndTapsReachButtonsByNameOrStep) {
    TempDir dir;
    dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", kBoot);
    Options o;
    o.mode = Options::Mode::Headless;
    o.dataDir = dir / "data";
    o.saveDir = dir / "save";
    // The first hold lasts from 0.5 to 1.5 s and the second from 2 to 2.5 s. The tap at "+1"
    // counts from the start of the line above, not from the end of its hold, and so comes at 3 s;
    // the last one follows at 3.5 s.
    o.script = dir.write("run.script", "0.5 joystick 0 1 1\n2 joystick 3 4 0.5\n+1 tap Add\n+0.5 tap btn\n");
    Runner runner(o);
    // The events examined at the end are read from memory, so keeping them is switched on before
    // anything runs.
    runner.engine().trace().keepInMemory(true);
    ASSERT_EQ(runner.setUp(), 0);
    struct Sample {
        double at;
        Vec2 stick;
    };
    // The times must ascend, because the loop below only moves the clock forward. They fall on
    // both sides of each press and release, more than a frame away from it. The push of (3, 4) has
    // length 5 and is clamped to (3/5, 4/5) = (0.6, 0.8).
    const Sample samples[] = {{0.4, {0, 0}}, {0.6, {0, 1}},       {1.45, {0, 1}},
                              {1.6, {0, 0}}, {2.1, {0.6f, 0.8f}}, {2.6, {0, 0}}};
    for (const Sample& s : samples) {
        while (runner.engine().clock().realTime < s.at) runner.frame(1.0 / 60.0);
        const Vec2 stick = runner.engine().input().stick();
        EXPECT_NEAR(stick.x, s.stick.x, 1e-5) << s.at;
        EXPECT_NEAR(stick.y, s.stick.y, 1e-5) << s.at;
    }
    while (runner.engine().clock().realTime < 4.0) runner.frame(1.0 / 60.0);
    std::vector<double> adds;
    // Both taps end in the same step with the argument 7 from the boot scene: the first finds the
    // button by the step its click calls, the second by its name.
    for (const auto& e : runner.engine().trace().events())
        if (e.ev == "step" && e.get("name") == "Add") {
            EXPECT_EQ(e.get("arg"), "7");
            adds.push_back(e.rt);
        }
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(adds.size(), 2u);
    // Two frames of slack cover the press, which waits for the first frame at or after its time,
    // and the lift a frame later.
    EXPECT_NEAR(adds[0], 3.0, 2.0 / 60.0 + 1e-6);
    EXPECT_NEAR(adds[1], 3.5, 2.0 / 60.0 + 1e-6);
    EXPECT_EQ(runner.finish(), 0);
}

}  // namespace
}  // namespace td::test
