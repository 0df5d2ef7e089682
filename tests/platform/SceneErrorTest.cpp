#include <gtest/gtest.h>

#include "platform/SceneBuilder.h"
#include "support/Probe.h"
#include "support/TempDir.h"
#include "support/World.h"

namespace td::test {
namespace {

// Each faulty scene file must be refused with one error that says where and what: the file
// and line, the object's path, the field, and the fault. The current scene stays.
TEST(SceneErrors, EachFaultNamesFileLinePathAndField) {
    struct Case {
        const char* fault;
        const char* text;
        const char* file;  // as the error shows it
        int line;
        const char* path;
        const char* field;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"unknown component", "object A {\n  comp Nope { }\n}\n", "scenes/Bad.scene", 2, "A", "", "unknown component 'Nope'"},
        {"unknown field", "object A {\n  object B {\n    comp Probe {\n      nope 1\n    }\n  }\n}\n", "scenes/Bad.scene", 4,
         "A/B", "Probe.nope", "unknown field"},
        {"wrong type", "object A {\n  comp BoxCollider { isTrigger 5 }\n}\n", "scenes/Bad.scene", 2, "A", "BoxCollider.isTrigger",
         "expected true or false, found '5'"},
        {"too few numbers", "object A {\n  comp BoxCollider {\n    size 1 2\n  }\n}\n", "scenes/Bad.scene", 3, "A",
         "BoxCollider.size", "expected 3 numbers"},
        {"a number no float holds", "object A {\n  pos 1e60 0 0\n}\n", "scenes/Bad.scene", 2, "A", "", "out of range"},
        {"a hexadecimal number", "object A {\n  pos 0x10 0 0\n}\n", "scenes/Bad.scene", 2, "A", "", "expected a number, found '0x10'"},
        {"an infinite number", "object A {\n  pos -inf 0 0\n}\n", "scenes/Bad.scene", 2, "A", "", "expected a number, found '-inf'"},
        {"dangling reference", "object A {\n  comp Probe { buddy Ghost }\n}\n", "scenes/Bad.scene", 2, "A", "Probe.buddy",
         "no object named 'Ghost'"},
        {"dangling path", "object A {\n  comp Probe {\n    buddy A/Missing\n  }\n}\n", "scenes/Bad.scene", 3, "A", "Probe.buddy",
         "'Missing' not found"},
        {"duplicate name", "object A { object twin { } }\nobject B { object twin { } }\nobject C {\n  comp Probe { buddy twin }\n}\n",
         "scenes/Bad.scene", 4, "C", "Probe.buddy", "'twin' is not unique"},
        {"click on a missing step", "object A {\n  comp Probe { }\n  comp Button { onClick A Probe.Nope }\n}\n", "scenes/Bad.scene",
         3, "A", "Button.onClick", "Probe has no step 'Nope'"},
        {"click argument not taken", "object A {\n  comp Probe { }\n  comp Button { onClick A Probe.Ping 3 }\n}\n",
         "scenes/Bad.scene", 3, "A", "Button.onClick", "takes no argument"},
        {"a field set by a block and again by rows",
         "object A {\n  comp Probe {\n    label \"x\"\n  }\n}\nrows A Probe {\n  buddy A\n  label \"y\"\n}\n",
         "scenes/Bad.scene", 8, "A", "Probe.label", "set again (already set in the block at scenes/Bad.scene:2)"},
        {"unknown object property", "object A {\n  colour red\n}\n", "scenes/Bad.scene", 2, "A", "", "unknown object property 'colour'"},
        {"emission past full", "material glow {\n  emission 1.5\n}\n", "scenes/Bad.scene", 2, "material glow", "emission",
         "emission is a share of the surface's own light, 0 to 1"},
        {"include cycle", "include \"loopA\"\n", "scenes/loopB.scene", 1, "", "", "include of scenes/loopA.scene repeats itself"},
        {"include outside the scenes", "object A { }\ninclude \"../../etc/passwd\"\n", "scenes/Bad.scene", 2, "", "",
         "must name a file under scenes/"},
        {"missing include", "object A { }\ninclude \"nowhere\"\n", "scenes/Bad.scene", 2, "", "", "cannot read"},
        {"block not closed", "object A {\n  comp Probe {\n", "scenes/Bad.scene", 3, "", "", "block not closed"},
        {"stray brace", "object A { }\n}\n", "scenes/Bad.scene", 2, "", "", "'}' without a matching '{'"},
        {"string not closed", "object A {\n  comp Probe { label \"oops }\n}\n", "scenes/Bad.scene", 2, "", "", "string not closed"},
        {"list not closed", "object A {\n  comp Probe { buddy [ a b\n}\n", "scenes/Bad.scene", 3, "", "", "braces are not allowed"},
        {"nesting too deep", nullptr, "scenes/Bad.scene", 1, "", "", "nested deeper than"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string text;
        if (c.text) {
            text = c.text;
        } else {
            for (int i = 0; i < 100000; ++i) text += "object o {";
        }
        dir.write("scenes/Bad.scene", text);
        dir.write("scenes/loopA.scene", "object L { }\ninclude \"loopB\"\n");
        dir.write("scenes/loopB.scene", "include \"loopA\"\n");
        EngineConfig config;
        config.dataDir = dir.str();
        World w(config);
        w.load("object Current { }", "Current");

        std::vector<SceneError> errors;
        EXPECT_FALSE(w.engine.loadSceneNow("Bad", &errors)) << c.fault;
        ASSERT_FALSE(errors.empty()) << c.fault;
        const SceneError& e = errors.front();
        EXPECT_EQ(e.file, c.file) << c.fault;
        EXPECT_EQ(e.line, c.line) << c.fault << ": " << e.text();
        EXPECT_EQ(e.path, c.path) << c.fault << ": " << e.text();
        EXPECT_EQ(e.field, c.field) << c.fault << ": " << e.text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.fault << ": " << e.text();
        EXPECT_EQ(e.text().rfind(std::string(c.file) + ":" + std::to_string(c.line) + ": ", 0), 0u) << e.text();
        EXPECT_EQ(w.engine.sceneName(), "Current") << c.fault;
        EXPECT_NE(w.engine.find("Current"), nullptr) << c.fault;
    }
}

TEST(SceneErrors, EveryFaultOfAFileIsListedNotOnlyTheFirst) {
    TempDir dir;
    dir.write("scenes/Bad.scene", "object A {\n  comp Probe { nope 1 }\n  comp Probe { buddy Ghost }\n  comp Nope { }\n}\n");
    EngineConfig config;
    config.dataDir = dir.str();
    World w(config);
    std::vector<SceneError> errors;
    EXPECT_FALSE(w.engine.loadSceneNow("Bad", &errors));
    std::vector<int> lines;
    for (const auto& e : errors) lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{4, 2, 3})) << "object faults are found while building, field faults while binding";
}

TEST(SceneErrors, TheShippedDataPassesTheCheck) {
    EngineConfig config;
    config.dataDir = TD_SOURCE_DATA_DIR;
    World w(config);
    std::vector<SceneError> errors;
    EXPECT_TRUE(w.engine.loadSceneNow("Boot", &errors));
    for (const auto& e : errors) ADD_FAILURE() << e.text();
}

}  // namespace
}  // namespace td::test
