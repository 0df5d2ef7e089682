// A day's row names its bindings once: naming one registers the director's field of that name
// and joins it to the needs of the row's day, hidden ones to what must start hidden; a row of
// a day the game lacks is a fault of the tables; a row copied once the rows are written joins
// no day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/DayBinding.h"
#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/state/SavedKeys.h"
#include "platform/Registry.h"

namespace td::test {
namespace {

struct TestRow {
    DayNumber day;
    Binding panel, camera;
    SheetBinding sheet;
};

bool has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(DayRow, ItsBindingsBecomeTheDirectorsFieldsAndItsDaysNeeds) {
    const TestRow row{.day = 7, .panel = hidden("rowTestPanel"), .camera = "rowTestCamera", .sheet = "rowTestSheet"};
    closeDayRow();
    const ComponentClass& director = *Registry::get().find("LevelControl");
    for (const char* field : {"rowTestPanel", "rowTestCamera", "rowTestSheet"})
        EXPECT_NE(director.field(field), nullptr) << field << " is a field the scene can set";
    const DayNeeds& needs = needsOfDay(7);
    EXPECT_TRUE(has(needs.bindings, "rowTestPanel"));
    EXPECT_TRUE(has(needs.bindings, "rowTestCamera"));
    EXPECT_TRUE(has(needs.startHidden, "rowTestPanel"));
    EXPECT_FALSE(has(needs.startHidden, "rowTestCamera")) << "only what the row says starts hidden";
    EXPECT_FALSE(has(needs.bindings, "rowTestSheet")) << "a sheet material is checked by the family that shows it";

    // The same name in another row is the same binding: one field, one slot.
    const TestRow again{.day = 8, .panel = "rowTestPanel", .camera = {}, .sheet = {}};
    closeDayRow();
    EXPECT_EQ(again.panel.slot(), row.panel.slot());
    EXPECT_TRUE(has(needsOfDay(8).bindings, "rowTestPanel"));

    // A copy made once the rows are written (a row passed about at run time) joins no day.
    const std::size_t before = needsOfDay(7).bindings.size();
    const TestRow copy = row;
    EXPECT_EQ(needsOfDay(7).bindings.size(), before);
    EXPECT_STREQ(copy.camera.name(), "rowTestCamera");
}

TEST(DayRow, ARowOfADayTheGameLacksIsAFaultOfTheTables) {
    for (const int day : {0, saved::kDays + 1}) {
        const TestRow row{.day = day, .panel = {}, .camera = {}, .sheet = {}};
        closeDayRow();
        const auto faults = Registry::get().faults();
        const std::string says =
            "a row of day " + std::to_string(row.day) + ", and the game has days 1 to " + std::to_string(saved::kDays);
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.find("DayRowTest.cpp:") != std::string::npos && f.find(says) != std::string::npos;
        })) << says;
    }
}

}  // namespace
}  // namespace td::test
