// The forms a command line may take (--option=value beside --option value, -V) and where a run
// keeps its files when the command line does not say: the XDG base directories, read by their
// own rules, and a word on stderr when the program has to guess.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/runner/Options.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// Runs the option parser in this process on `words`, with the program name put in front as the
// usual first argument. `words` is a copy, so the caller's list stays unchanged.
bool parse(std::vector<std::string> words, Options& out, std::string& error) {
    words.insert(words.begin(), "twentydays");
    std::vector<const char*> argv;
    // These pointers look into the strings of `words`, so the list must not change after this
    // loop; the insertion above has to come first.
    for (const std::string& w : words) argv.push_back(w.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

// Sets (or, for nullopt, removes) environment variables for one scope, then puts them back.
class Environment {
public:
    void set(const char* name, std::optional<std::string> value) {
        const char* before = std::getenv(name);
        // The old value is copied before the change, because the pointer from `getenv` may not
        // survive a `setenv`. An unset variable is saved as nullopt, which differs from one set to
        // an empty string.
        saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~Environment() {
        // Undone newest first, so a variable set twice ends at its first value: with HOME going
        // from A to B to C, the list holds A, B, and the restore writes B and then A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? ::setenv(it->first, it->second->c_str(), 1) : ::unsetenv(it->first);
    }

private:
    // Only the pointer to the name is kept, so names must outlive this object; string literals do.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(CommandLineForms, AnOptionsValueAfterAnEqualsSignReadsAsTheNextWord) {
    // Each row holds the joined form, then the same options as separate words. The seed is the
    // largest unsigned 64-bit number, which a signed or floating-point reading would not keep.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> pairs = {
        {{"--data=/d", "--save=/s"}, {"--data", "/d", "--save", "/s"}},
        {{"--start=GamePlay", "--day=3"}, {"--start", "GamePlay", "--day", "3"}},
        {{"--pref=levelNo=4"}, {"--pref", "levelNo=4"}},  // the first '=' ends the option's name
        {{"--until=step:LevelCompleteFunction", "--seconds=2.5"},
         {"--until", "step:LevelCompleteFunction", "--seconds", "2.5"}},
        {{"--seed=18446744073709551615", "--fps=30", "--ads=none"},
         {"--seed", "18446744073709551615", "--fps", "30", "--ads", "none"}},
        {{"--render-scale=0.75", "--at=4"}, {"--render-scale", "0.75", "--at", "4"}},
    };
    for (const auto& [joined, apart] : pairs) {
        // Fresh options for each row, so a value left by an earlier row cannot hide a form that
        // was not read.
        Options a, b;
        std::string error;
        ASSERT_TRUE(parse(joined, a, error)) << joined.front() << ": " << error;
        ASSERT_TRUE(parse(apart, b, error)) << apart.front() << ": " << error;
        EXPECT_EQ(a.dataDir, b.dataDir);
        EXPECT_EQ(a.saveDir, b.saveDir);
        EXPECT_EQ(a.start, b.start);
        EXPECT_EQ(a.day, b.day);
        EXPECT_EQ(a.prefs, b.prefs);
        EXPECT_EQ(a.until, b.until);
        EXPECT_EQ(a.seconds, b.seconds);
        EXPECT_EQ(a.seed, b.seed);
        EXPECT_EQ(a.fps, b.fps);
        EXPECT_EQ(a.ads, b.ads);
        EXPECT_EQ(a.renderScale, b.renderScale);
        EXPECT_EQ(a.screenshotAt, b.screenshotAt);
    }
    // The loop only compares the two forms with each other and would accept the same mistake in
    // both. This pins the actual result: key `levelNo`, value `4`.
    Options o;
    std::string error;
    ASSERT_TRUE(parse({"--pref=levelNo=4"}, o, error));
    EXPECT_EQ(o.prefs, (std::vector<std::pair<std::string, std::string>>{{"levelNo", "4"}}));
}

TEST(CommandLineForms, AnEqualsFormIsCheckedAsTheSpacedOneIs) {
    // The offending word comes last in each row and labels a failure. A flag refuses even an empty
    // value, as in `--headless=`, while `--save=` counts as an option whose value is missing. An
    // unknown long option is reported without its value, but `-V=1` is quoted whole.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fresh=yes"}, "--fresh takes no value, found '--fresh=yes'"},
        {{"--headless="}, "--headless takes no value, found '--headless='"},
        {{"--save="}, "--save needs a value, found ''"},
        {{"--start=GamePlay", "--day=0"}, "--day takes a day from 1 to 20, found '0'"},
        {{"--fps=0"}, "--fps takes frames per second from 1 to 100000, found '0'"},
        {{"--seconds=+60"}, "--seconds takes a number of seconds, found '+60'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-V=1"}, "unknown option '-V=1'"},  // only long options take '='
    };
    for (const auto& [words, message] : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(parse(words, o, error)) << words.back();
        EXPECT_EQ(error, message) << words.back();
    }
}

TEST(CommandLineForms, DashCapitalVIsVersion) {
    Options o;
    std::string error;
    ASSERT_TRUE(parse({"-V"}, o, error)) << error;
    EXPECT_EQ(o.mode, Options::Mode::Version);
    // The parser alone does not show what is printed, so the built program is run as well, and its
    // output must be the version line and nothing more.
    const auto r = runBinary({"-V"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string("twentydays ") + TD_EXPECTED_VERSION + "\n");
}

// Where the saves (XDG_DATA_HOME) and the window's settings (XDG_CONFIG_HOME) go.
TEST(CommandLineForms, TheFoldersFollowTheXdgBaseDirectoriesAndIgnoreARelativeOne) {
    // For the three variables, nullopt means unset and "" means set but empty; the rows expect
    // both to lead to the same folders.
    struct Case {
        const char* what;
        std::optional<std::string> dataHome, configHome, home;
        std::string saveDir, configDir;
        bool notice;
    };
    // The notice concerns the saves alone: with only XDG_DATA_HOME set, the settings fall back to
    // the last resort and no notice is expected. It appears once the save folder itself has to be
    // guessed.
    const Case cases[] = {
        {"both set", "/x/data", "/x/config", "/home/p", "/x/data/twentydays", "/x/config/twentydays", false},
        {"only HOME", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/twentydays",
         "/home/p/.config/twentydays", false},
        {"empty ones count as unset", "", "", "/home/p", "/home/p/.local/share/twentydays",
         "/home/p/.config/twentydays", false},
        {"relative ones are ignored", "rel/data", "./cfg", "/home/p", "/home/p/.local/share/twentydays",
         "/home/p/.config/twentydays", false},
        {"only XDG_DATA_HOME", "/x/data", std::nullopt, std::nullopt, "/x/data/twentydays", kLastResortSaveDir, false},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, kLastResortSaveDir, kLastResortSaveDir, true},
        {"a relative one and no HOME", "rel", std::nullopt, "", kLastResortSaveDir, kLastResortSaveDir, true},
    };
    for (const Case& c : cases) {
        // Lives for one row, so its destructor restores the real environment before the next. All
        // three variables are set each time, or the values of the machine running the test would
        // leak in.
        Environment env;
        env.set("XDG_DATA_HOME", c.dataHome);
        env.set("XDG_CONFIG_HOME", c.configHome);
        env.set("HOME", c.home);
        Options o;
        std::string error;
        ASSERT_TRUE(parse({"--headless"}, o, error)) << c.what << ": " << error;
        EXPECT_EQ(o.saveDir, c.saveDir) << c.what;
        EXPECT_EQ(o.configDir, c.configDir) << c.what;
        EXPECT_EQ(!o.notice.empty(), c.notice) << c.what << ": " << o.notice;
        // A folder given on the command line is the run's one folder, and no guess is said.
        ASSERT_TRUE(parse({"--save", "/given"}, o, error));
        EXPECT_EQ(o.saveDir, "/given") << c.what;
        EXPECT_EQ(o.configDir, "/given") << c.what;
        // `o` is reused from the first parse, so in the rows that expect a notice this also shows
        // that a second parse clears the old one.
        EXPECT_EQ(o.notice, "") << c.what;
    }
}

TEST(CommandLineForms, WithoutHomeOrXdgDataHomeARunSaysWhereItSaves) {
    TempDir dir("nohome");
    dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object Canvas { comp Canvas { } }\n");
    Environment env;
    env.set("XDG_DATA_HOME", std::nullopt);
    env.set("HOME", std::nullopt);
    const auto here = std::filesystem::current_path();
    // The program inherits the current folder, so a relative last resort lands inside the
    // temporary folder. It is put back right after the run, so that later tests start from the
    // usual place.
    std::filesystem::current_path(dir.path());
    const auto r = runBinary({"--headless", "--fresh", "--data", dir / "data", "--seconds", "0.1"});
    std::filesystem::current_path(here);
    EXPECT_EQ(r.status, 0) << r.err;
    // The message must give the full path, not just the last-resort name, so the expected text is
    // built from the temporary folder.
    const std::string saved = (dir.path() / kLastResortSaveDir).string();
    EXPECT_NE(r.err.find("twentydays: neither HOME nor XDG_DATA_HOME is set: saving in " + saved), std::string::npos)
        << r.err;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(saved) / "settings.db")) << "saved where it said";
}

TEST(CommandLineForms, VerboseDebugLinesAreMarkedAsTheLog) {
    TempDir dir("verbose");
    dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object Canvas { comp Canvas { } }\n");
    // Asks at 0.1 s, well within the 0.5 s run, for a tap on a name the scene does not contain.
    const std::string script = dir.write("taps.script", "0.1 tap nothingOfThatName\n");
    const auto r = runBinary({"--headless", "--fresh", "--data", dir / "data", "--save", dir / "save", "--script",
                              script, "--seconds", "0.5", "--verbose"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Without this the loop below could pass on output that holds no debug line at all.
    ASSERT_NE(r.err.find("twentydays: log: "), std::string::npos) << "a debug line was written\n" << r.err;
    std::size_t start = 0;
    // Steps from newline to newline and compares the first 12 characters, the length of
    // `twentydays: `. An unmarked or empty line fails; text after the last newline is not looked
    // at.
    for (std::size_t end; (end = r.err.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_EQ(r.err.compare(start, 12, "twentydays: "), 0) << r.err.substr(start, end - start);
}

// --help is the one list of options: the manual page and the command line's page name each.
TEST(CommandLineForms, TheManualPageAndTheCommandLinePageNameEveryOptionHelpLists) {
    const std::string help = usageText();
    std::set<std::string> options;
    // An option counts only at the start or after white space or `[`, so a hyphen inside a word is
    // not taken for one. Group 2 leaves that leading character out: `[--save` gives `--save`.
    const std::regex option(R"((^|[\s\[])(--[a-z][a-z-]*|-[a-zA-Z])\b)");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        options.insert((*it)[2]);
    // Guards against a pattern that stops matching the help text: with an empty set, the loop
    // below would check nothing and pass.
    ASSERT_GT(options.size(), 25u) << help;
    // A file that cannot be opened reads as empty text, which the two checks below turn into a
    // failure.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string source = std::string(TD_TEST_DIR) + "/..";
    const std::string manual = read(source + "/dist/twentydays.6"), page = read(source + "/docs/command-line.md");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(page.empty());
    for (const std::string& o : options) {
        // roff writes each '-' of an option as '\-'; the name ends where a letter or '-' does not follow.
        const std::string roff = std::regex_replace(o, std::regex("-"), "\\-");
        // A hit inside a longer name does not count: `\-\-data` followed by `\-` or a letter is
        // some other option, and the search resumes one character on. At the end of the file a
        // space stands in for the next character.
        bool named = false;
        for (auto at = manual.find(roff); at != std::string::npos && !named; at = manual.find(roff, at + 1)) {
            const char next = at + roff.size() < manual.size() ? manual[at + roff.size()] : ' ';
            named = !std::isalnum(static_cast<unsigned char>(next)) && next != '\\';
        }
        EXPECT_TRUE(named) << o << " is not in the manual page";
        EXPECT_NE(page.find(o), std::string::npos) << o << " is missing from docs/command-line.md";
    }
}

}  // namespace
}  // namespace td::test
