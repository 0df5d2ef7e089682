// `twentydays --check` holds the dialogue ends that the families add to the end table against
// the scene: each end flag a day's script waits for is set on exactly one box of that day,
// and no box sets two (its end would then hang on the order the rows were registered in).
#include <gtest/gtest.h>

#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(DialogueEndCheck, FaultsNameTheBoxAndTheFlag) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* says;
    };
    const Case cases[] = {
        {"a box with two end flags", "hrLvl12 true;", "hrLvl12 true; level13convo true;",
         "level12/day12Canvas/convoPanellvl12: TextTyperGeneric: sets 2 end flags ("},
        {"the day's end flag on no box", "hrLvl12 true;", "",
         "TextTyperGeneric.hrLvl12: is set on 0 dialogue boxes of the day; exactly one must end with it"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string data = dataWith(dir, "day12.scene", c.from, c.to);
        ASSERT_FALSE(data.empty()) << c.what << ": the shipped day12.scene no longer has the text to replace";
        const ProcessResult r = runBinary({"--check", "--data", data});
        EXPECT_EQ(r.status, 2) << c.what << "\n" << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << c.what << "\n" << r.out << r.err;
    }
}

}  // namespace
}  // namespace td::test
