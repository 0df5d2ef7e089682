// `twentydays --check` catches scene data of days 5 and 7 that would strand the day: what a
// day's row names (its bindings, its zones, its boxes' end flags, its newcomers' walkers) is
// what the check asks of the scene, naming the object and the field.
#include <gtest/gtest.h>

#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(BriefingDataCheck, FaultsOfTheDaysRowsNameTheObjectAndField) {
    struct Case {
        const char* what;
        const char* scene;
        const char* from;
        const char* to;
        const char* says;
    };
    const Case cases[] = {
        {"a newcomer's path left unbound", "day7.scene", "  lillyDevPath\n", "",
         "LevelControl.lillyDevPath: is not bound, and day 7 uses it"},
        {"an arrow shown before the boss's talk", "day5.scene", "object cgArrow {\n    active false\n", "object cgArrow {\n",
         "level5/cgArrow: LevelControl.cgArrow: must start hidden (active false)"},
        {"the last spot untagged", "day7.scene", "tag devsitting;", "",
         "zones: day 7 waits for a trigger zone tagged \"devsitting\"; none has it"},
        {"the instruction box without its end", "day5.scene", "languageId level5cg1; cgLvl5 true", "languageId level5cg1",
         "TextTyperGeneric.cgLvl5: is set on 0 dialogue boxes of the day; exactly one must end with it"},
        {"a newcomer already walking", "day5.scene", "comp FlyingAiGeneric { enabled false; WayPoints jackCgPath;",
         "comp FlyingAiGeneric { WayPoints jackCgPath;",
         "level5/jackCg: FlyingAiGeneric.enabled: must be false: the day's script starts the walk"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string data = dataWith(dir, c.scene, c.from, c.to);
        ASSERT_FALSE(data.empty()) << c.what << ": the shipped " << c.scene << " no longer has the text to replace";
        const ProcessResult r = runBinary({"--check", "--data", data});
        EXPECT_EQ(r.status, 2) << c.what << "\n" << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << c.what << "\n" << r.out << r.err;
    }
}

}  // namespace
}  // namespace td::test
