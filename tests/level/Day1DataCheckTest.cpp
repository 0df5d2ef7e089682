// `twentydays --check` catches day-1 scene data that would leave lines empty or the tour
// stranded, naming the scene, the object and the field, and closing lines too long for the
// tour in some language, naming the language file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/CheckFaults.h"
#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// Every case makes one replacement in one scene file and gives the message that the check must
// then print. Entry numbers in the messages count from 0: Level1convo3 is the third line of the
// conversation, so its misspelling is reported as entry 2.
TEST(Day1DataCheck, FaultsNameTheSceneObjectAndField) {
    // The fields are a description, the scene file, the text to replace, its replacement and the
    // expected message. Spaces around an identifier belong to the searched text and keep it from
    // matching the start of a longer name. Rewording the shipped scenes can therefore break a case
    // although the check itself still works.
    const SceneFault cases[] = {
        {"misspelt opening line", "day1.scene", "Level1convo3 ", "Level1convo33 ",
         "scenes/GamePlay.scene: GameController: LevelControl.level1Conversation: entry 2 'Level1convo33' names no "
         "text identifier"},
        {"a closing line short", "day1.scene", " Level1End6 ]", " ]",
         "scenes/GamePlay.scene: GameController: LevelControl.level1EndConvo: has 5 entries, day 1 needs 6"},
        {"four department cameras", "day1.scene", " \"deptCam[4]\" ]", " ]",
         "LevelControl.deptCam: has 4 entries, day 1 needs 5"},
        {"the seat zone untagged", "day1.scene", "tag bossseat;", "",
         "zones: day 1 waits for a trigger zone tagged \"bossseat\"; none has it"},
        {"a binding under another day's root", "day1.scene", "  skipBtn\n", "  skipBtn level2\n",
         "level2: LevelControl.skipBtn: lies under level2, but day 1 uses it"},
        {"a panel shown from the start", "day1.scene", "object congratulation {\n      active false",
         "object congratulation {",
         "level1/day1Canvas/congratulation: LevelControl.congratulation: must start hidden (active false)"},
        {"a button step no button calls", "gameplay_shared.scene", "LevelControl.PostAdButton",
         "LevelControl.Day1Completed", "buttons: day 1's step PostAdButton is called by no button"},
        {"the boss's walker without its flags", "day1.scene", "secondLastpos true; functionon true;", "",
         "level1/level1data/boss: FlyingAi: the boss's walker needs secondLastpos and functionon"},
        {"a tour slot given a line no clock measures", "day1.scene", " Level1End2 ", " Level1Obj ",
         "LevelControl.level1EndConvo: entry 1 'Level1Obj' is typed while the tour moves on, but the timed-lines "
         "table "
         "does not time it for its slot"},
        {"a line of another day in the tour", "day1.scene", "Level1convo4 ", "level5convo4 ",
         "LevelControl.level1Conversation: entry 3 'level5convo4' is a line of day 5, among day 1's lines"},
        {"a walker already walking", "day1.scene",
         "comp FlyingAi { enabled false; WayPoints \"pathsall[0]\"; MoveSpeed 3.5; RotationSpeed 4; posNo 1",
         "comp FlyingAi { WayPoints \"pathsall[0]\"; MoveSpeed 3.5; RotationSpeed 4; posNo 1",
         "level1/level1data/designer: FlyingAi.enabled: must be false"},
        // What the day's row and its script's registration name is what the check asks of the
        // scene, with no list of its own.
        {"a binding of the day's row left unbound", "day1.scene", "  designRef\n", "",
         "LevelControl.designRef: is not bound, and day 1 uses it"},
        {"a stop's camera, a list the script hides, shown at the start", "day1.scene",
         "object \"deptCam[2]\" { active false; pos", "object \"deptCam[2]\" { pos",
         "LevelControl.deptCam: must start hidden (active false)"},
        {"the tour's sound source unbound", "day1.scene", "  convesationSource\n", "",
         "LevelControl.convesationSource: is not bound, and day 1 uses it"},
        {"the posted-ads panel, which later days show too, unbound", "day1.scene", "  adsPosted\n", "",
         "LevelControl.adsPosted: is not bound"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

// Replaces the text of `identifier` in one language table of a copied data directory.
bool setText(const fs::path& data, const std::string& code, const std::string& identifier, const std::string& text) {
    const fs::path file = data / "text" / (code + ".json");
    std::string table = readFile(file);
    // The key is matched as text, with exactly one space after the colon, so a table laid out
    // differently counts as not having the identifier and the function returns false without
    // writing.
    const std::string key = "\"" + identifier + "\": \"";
    const auto start = table.find(key);
    if (start == std::string::npos) return false;
    // The scan for the closing quote steps over a backslash together with the character after it,
    // so an escaped quote inside the old text does not end the value early and leave its tail in
    // the table.
    auto end = start + key.size();
    while (end < table.size() && table[end] != '"') end += table[end] == '\\' ? 2 : 1;
    // The new text goes in unescaped, so callers must pass text that needs no JSON escaping,
    // without quotes, backslashes or line breaks.
    table.replace(start + key.size(), end - (start + key.size()), text);
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // program started later reads the complete table.
    std::ofstream(file) << table;
    return true;
}

// The count is of pieces, not of bytes or UTF-16 units: 27 copies of a four-byte emoji make 108
// bytes but 54 units.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A closing line is typed at 0.05 s per UTF-16 unit from 4.3 s after the boss arrives until
// the guides leave at 8 s: 74 units. The last line, from 0.3 s after the tour ends until the
// congratulation panel at 3 s: 54. Units, not bytes or characters: an emoji is two.
TEST(Day1DataCheck, ClosingLinesTooLongToTypeBeforeTheTourMovesOnNameTheLanguageAndLine) {
    struct Case {
        const char* code;
        const char* identifier;
        std::string text;
        const char* says;  // null: the line fits
    };
    // The cases sit on both sides of each limit: 75 and 74 units for a line at a stop, 55 and 54
    // for the last one. The Japanese text is 27 emoji of two units plus one mark, 55 units in only
    // 28 characters, so counting characters would let it pass. The Korean text is 54 units in 162
    // bytes, so counting bytes would wrongly refuse it.
    const Case cases[] = {
        {"de", "Level1End2", repeated("a", 75),
         "text/de.json: Level1End2: 75 UTF-16 units long; at most 74 are typed in the 3.7 s before the guides leave "
         "the "
         "stop on day 1"},
        {"fr", "Level1End3", repeated("a", 74), nullptr},
        {"ja", "Level1End6", repeated("\xF0\x9F\x98\x80", 27) + "!",
         "text/ja.json: Level1End6: 55 UTF-16 units long; at most 54 are typed in the 2.7 s before the congratulation "
         "panel hides it on day 1"},
        {"ko", "Level1End6", repeated("\xEA\xB0\x80", 54), nullptr},
    };
    TempDir dir;
    // All four edits go into one copy of the data and are judged by a single run. Each case uses a
    // different language, so no edit overwrites another and every message can be traced to its
    // case by the file name.
    fs::copy(TD_SOURCE_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    for (const Case& c : cases)
        ASSERT_TRUE(setText(dir.path() / "data", c.code, c.identifier, c.text)) << c.code << " has no " << c.identifier;
    const ProcessResult r = runBinary({"--check", "--data", (dir.path() / "data").string()});
    EXPECT_EQ(r.status, 2) << r.err;
    for (const Case& c : cases) {
        // A line that fits must not be mentioned at all, so the search is for its file and
        // identifier with any complaint after them, not just for the length message.
        const std::string where = std::string("text/") + c.code + ".json: " + c.identifier + ":";
        if (c.says)
            EXPECT_NE(r.err.find(c.says), std::string::npos) << c.says << "\n" << r.err;
        else
            EXPECT_EQ(r.err.find(where), std::string::npos) << where << " fits\n" << r.err;
    }
    // The shipped lines of every other language fit.
    const std::string tooLongSays = "UTF-16 units long";
    // Exactly two complaints are expected, one for the German and one for the Japanese case. A
    // third would mean that a shipped line in some language is too long.
    std::size_t tooLong = 0;
    for (auto at = r.err.find(tooLongSays); at != std::string::npos; at = r.err.find(tooLongSays, at + 1)) ++tooLong;
    EXPECT_EQ(tooLong, 2u) << r.err;
}

// One scene holds a correct box beside two faulty ones, which shows that the check goes on after
// the first fault and does not blame the correct neighbour. In the short box totalIndex is 3 with
// two texts and one clip, so each list must be measured against totalIndex separately and reported
// with its own count.
TEST(DialogueDataCheck, GenericBoxesNameRealLinesAndHaveTheirFollowUps) {
    TempDir dir;
    const std::string data = dir.gameDataWithoutScenes("data");
    dir.write(
        "data/scenes/Talk.scene",
        "object Canvas { comp Canvas { }\n"
        "  object good { comp Text { }; comp TextTyperGeneric { languageCheck true; languageId level8convo1; secondtxt "
        "true\n"
        "    totalIndex 1; nextTxts [ level8convo2 ]; nextTxtsClip [ \"\" ] } }\n"
        "  object misspelt { comp Text { }; comp TextTyperGeneric { languageCheck true; languageId level8convo9 } }\n"
        "  object short { comp Text { }; comp TextTyperGeneric { secondtxt true; totalIndex 3; nextTxts [ a b ]; "
        "nextTxtsClip [ \"\" ] } }\n"
        "}\n");
    const ProcessResult r = runBinary({"--check", "--data", data});
    EXPECT_EQ(r.status, 2) << r.err;
    // The good box has totalIndex 1 with one text and one clip, the smallest set of follow-ups
    // that agrees.
    EXPECT_EQ(r.err.find("Canvas/good"), std::string::npos) << r.err;
    for (const char* says :
         {"scenes/Talk.scene: Canvas/misspelt: TextTyperGeneric.languageId: 'level8convo9' names no text identifier",
          "scenes/Talk.scene: Canvas/short: TextTyperGeneric.nextTxts: has 2 entries, totalIndex asks for 3",
          "scenes/Talk.scene: Canvas/short: TextTyperGeneric.nextTxtsClip: has 1 entries, totalIndex asks for 3"})
        EXPECT_NE(r.err.find(says), std::string::npos) << says << "\n" << r.err;
}

// A day reusing day 5's boxes would greet its people with the designers' names and task: a
// box under a day's root may type that day's lines and the shared ones, nothing else.
TEST(DialogueDataCheck, ABoxUnderOneDaysRootBoundToAnotherDaysLinesIsNamed) {
    TempDir dir;
    // The box is inserted directly after the opening of the day's root, which makes it a child of
    // level12; that position is what ties it to day 12. Both of its lists have three entries to
    // match totalIndex 3, so no length fault mixes with the ones under test.
    const std::string data = dataWith(dir, "day12.scene", "object level12 {\n  active false\n",
                                      "object level12 {\n  active false\n"
                                      "  object convo { comp Canvas { }; comp Text { }; comp TextTyperGeneric { "
                                      "languageCheck true; languageId level5convo1\n"
                                      "    secondtxt true; totalIndex 3; nextTxts [ level12convo1 level5cg1 "
                                      "CongratsHire ]; nextTxtsClip [ \"\" \"\" \"\" ] } }\n");
    ASSERT_FALSE(data.empty()) << "the shipped day12.scene no longer opens its root as the test expects";
    const ProcessResult r = runBinary({"--check", "--data", data});
    EXPECT_EQ(r.status, 2) << r.err;
    // The opening line and the follow-ups are checked separately. The foreign follow-up is second
    // in its list, hence entry 1.
    for (const char* says :
         {"level12/convo: TextTyperGeneric.languageId: 'level5convo1' is a line of day 5, in a box of day 12",
          "level12/convo: TextTyperGeneric.nextTxts entry 1: 'level5cg1' is a line of day 5, in a box of day 12"})
        EXPECT_NE(r.err.find(says), std::string::npos) << says << "\n" << r.err;
    // The box's own day's line and the shared text stand on either side of the foreign one, so the
    // check has to judge each entry by itself and not condemn the whole list.
    EXPECT_EQ(r.err.find("'level12convo1'"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("'CongratsHire'"), std::string::npos) << "a shared text belongs to every day\n" << r.err;
}

}  // namespace
}  // namespace td::test
