// `twentydays --check` validates every model a scene names: the name stays under
// data/models, the file is there and reads as a model, the scene gives it no more materials
// than it has, and the model keeps to its triangle budget (data/models/budgets.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/CheckFaults.h"
#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(ModelCheck, ASceneNamingAModelItCannotDrawIsRefused) {
    // Each row swaps one piece of the scene's text for another and gives words the check must
    // report. In the last row the shipped list of two materials grows to four, one more than the
    // model's 3; giving fewer than the model has is no fault.
    const SceneFault cases[] = {
        {"a model that is not there", "office.scene", "model \"plant.glb\"", "model \"nosuch.glb\"",
         "object 'office/reception/plantWest': model \"nosuch.glb\": "},
        {"a model outside the models' folder", "office.scene", "model \"plant.glb\"",
         "model \"../scenes/office.scene\"", "model \"../scenes/office.scene\" must name a file under models/"},
        {"more materials than the model has", "office.scene", "model \"plant.glb\"; materials [ pot plant ]",
         "model \"plant.glb\"; materials [ pot plant pot pot ]", "4 materials given for a model of 3"},
    };
    for (const SceneFault& c : cases) expectCheckFinds(c);
}

// A copy of the shipped data with one file of data/models replaced.
std::string dataWithModelFile(const TempDir& dir, const std::string& file, const std::string& text) {
    const std::string data = dataWith(dir, "office.scene", "", "");
    // The old content is dropped whole. The unnamed stream closes at the end of this statement, so
    // the file is complete on disk before the caller starts the check on it.
    std::ofstream(std::filesystem::path(data) / "models" / file, std::ios::binary | std::ios::trunc) << text;
    return data;
}

TEST(ModelCheck, AModelOverItsBudgetWithoutOneOrNoModelAtAllIsRefused) {
    // `file` is a name inside data/models, `text` its entire new content, and `says` a part of
    // what the check must print on stderr.
    struct Case {
        const char* what;
        const char* file;
        std::string text;
        const char* says;
    };
    const std::string budgets = readFile(std::string(TD_SOURCE_DATA_DIR) + "/models/budgets.json");
    // `from` must stand in the shipped budgets exactly as written: if it is not found, replace
    // throws std::out_of_range and the test fails here. Changing the plant's budget of 400 means
    // changing these cases too.
    const auto budgetsWith = [&](const std::string& from, const std::string& to) {
        std::string b = budgets;
        return b.replace(b.find(from), from.size(), to);
    };
    // The plant's 284 triangles fit the shipped 400, so a budget of 10 puts it over. The row
    // without a budget removes the entry's comma as well, to keep the rest valid JSON.
    const Case cases[] = {
        {"over its budget", "budgets.json", budgetsWith("\"plant.glb\": 400", "\"plant.glb\": 10"),
         "model \"plant.glb\": 284 triangles, over its budget of 10"},
        {"without a budget", "budgets.json", budgetsWith("\"plant.glb\": 400,", ""),
         "model \"plant.glb\": has no triangle budget in models/budgets.json"},
        {"a budget that is no number", "budgets.json", budgetsWith("\"plant.glb\": 400", "\"plant.glb\": \"many\""),
         "plant.glb: the budget must be a whole number of triangles over 0, not \"many\""},
        {"budgets that are not JSON", "budgets.json", "{", "budgets.json: not valid JSON"},
        {"a model file that is no model", "plant.glb", "a picture of a plant", "not a binary glTF model"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so one case's broken file cannot cause the next one's
        // fault.
        TempDir dir;
        const std::string data = dataWithModelFile(dir, c.file, c.text);
        const ProcessResult r = runBinary({"--check", "--data", data});
        EXPECT_EQ(r.status, 2) << c.what << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.what << "\n" << r.err;
    }
}

TEST(ModelCheck, TheShippedScenesModelsPass) {
    const ProcessResult r = runBinary({"--check", "--data", TD_SOURCE_DATA_DIR});
    EXPECT_EQ(r.status, 0) << r.err;
    // Status 0 alone would let a mere remark about a model through, so the word may not appear on
    // stderr at all.
    EXPECT_EQ(r.err.find("model"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace td::test
