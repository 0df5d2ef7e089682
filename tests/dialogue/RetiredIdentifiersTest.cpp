// Day 1's tour speaks six closing lines; the identifiers `Level1End7` to `Level1End12` keep
// their numbers but nothing shows them, so no table carries a text for them and a scene that
// names one is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/dialogue/WordIDs.h"
#include "support/CheckFaults.h"
#include "support/TextDataCopy.h"

namespace td::test {
namespace {

TEST(RetiredIdentifiers, KeepTheirNumbersButAreNotAmongTheShownOnes) {
    const auto all = wordIdTable();
    const auto shown = shownWordIds();
    EXPECT_EQ(all.size(), shown.size() + 6);
    for (int n = 7; n <= 12; ++n) {
        const std::string name = "Level1End" + std::to_string(n);
        EXPECT_TRUE(isRetiredWordId(name)) << name;
        ASSERT_TRUE(wordIdNamed(name).has_value()) << name;
        EXPECT_EQ(static_cast<int>(*wordIdNamed(name)), n + 5) << name << " keeps its number";
        EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [&](const TextIdentifier& id) { return id.name == name; }))
            << name;
    }
    EXPECT_FALSE(isRetiredWordId("Level1End6"));
    EXPECT_FALSE(isRetiredWordId("level1end7")) << "spelled exactly";
}

TEST(RetiredIdentifiers, ATableCarryingOneIsAFault) {
    DataCopy data;
    data.write(
        "text/en.json",
        readWhole(data.path("text/en.json")).replace(1, 0, "\"Level1End7\": \"The meeting room is over there.\",\n"));
    const auto faults = textCheckFaults(data.dir());
    EXPECT_TRUE(anyFaultHas(faults, "en.json", "key Level1End7 names no text identifier")) << joined(faults);
    EXPECT_EQ(faults.size(), 1u) << joined(faults);
}

TEST(RetiredIdentifiers, ASceneNamingOneIsRefused) {
    expectCheckFinds({"a retired line among the tour's", "day1.scene", " Level1End6 ]", " Level1End12 ]",
                      "LevelControl.level1EndConvo: entry 5 'Level1End12' names no text identifier"});
}

}  // namespace
}  // namespace td::test
