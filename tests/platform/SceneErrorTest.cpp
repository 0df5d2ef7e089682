/*
 * Writes small scene files into a temporary data directory, loads them through a World's engine,
 * and checks what the loader reports. Most tests run a table of cases, where a case gives the
 * files and the error expected from them, and the loop below the table does the work. Cases start
 * from a fresh directory and World, so nothing built or written by one can help or spoil another.
 * The rest test the other side: scenes that just fit the include limits must build, several faults
 * must be reported in a fixed order, and the Boot scene of the source data must load without an
 * error.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/SceneBuilder.h"
#include "platform/SceneLimits.h"
#include "support/Probe.h"
#include "support/TempDir.h"
#include "support/World.h"

namespace td::test {
namespace {

// Each faulty scene file must be refused with one error that says where and what: the file
// and line, the object's path, the field, and the fault. The current scene stays.
TEST(SceneErrors, EachFaultNamesFileLinePathAndField) {
    // Expected values sit beside the scene text, so a new fault needs only a new row. An empty
    // path or field is an expectation too: it is compared for equality, so the error must leave
    // that part empty.
    struct Case {
        const char* fault;
        // Null marks the one case whose text is too long to write out; the loop generates it.
        const char* text;
        const char* file;  // as the error shows it
        int line;
        const char* path;
        const char* field;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"unknown component", "object A {\n  comp Nope { }\n}\n", "scenes/Bad.scene", 2, "A", "",
         "unknown component 'Nope'"},
        {"unknown field", "object A {\n  object B {\n    comp Probe {\n      nope 1\n    }\n  }\n}\n",
         "scenes/Bad.scene", 4, "A/B", "Probe.nope", "unknown field"},
        {"wrong type", "object A {\n  comp BoxCollider { isTrigger 5 }\n}\n", "scenes/Bad.scene", 2, "A",
         "BoxCollider.isTrigger", "expected true or false, found '5'"},
        {"too few numbers", "object A {\n  comp BoxCollider {\n    size 1 2\n  }\n}\n", "scenes/Bad.scene", 3, "A",
         "BoxCollider.size", "expected 3 numbers"},
        {"a number no float holds", "object A {\n  pos 1e60 0 0\n}\n", "scenes/Bad.scene", 2, "A", "", "out of range"},
        {"a hexadecimal number", "object A {\n  pos 0x10 0 0\n}\n", "scenes/Bad.scene", 2, "A", "",
         "expected a number, found '0x10'"},
        {"an infinite number", "object A {\n  pos -inf 0 0\n}\n", "scenes/Bad.scene", 2, "A", "",
         "expected a number, found '-inf'"},
        {"dangling reference", "object A {\n  comp Probe { buddy Ghost }\n}\n", "scenes/Bad.scene", 2, "A",
         "Probe.buddy", "no object named 'Ghost'"},
        {"dangling path", "object A {\n  comp Probe {\n    buddy A/Missing\n  }\n}\n", "scenes/Bad.scene", 3, "A",
         "Probe.buddy", "'Missing' not found"},
        {"duplicate name",
         "object A { object twin { } }\nobject B { object twin { } }\nobject C {\n  comp Probe { buddy twin }\n}\n",
         "scenes/Bad.scene", 4, "C", "Probe.buddy", "'twin' is not unique"},
        {"click on a missing step", "object A {\n  comp Probe { }\n  comp Button { onClick A Probe.Nope }\n}\n",
         "scenes/Bad.scene", 3, "A", "Button.onClick", "Probe has no step 'Nope'"},
        {"click argument not taken", "object A {\n  comp Probe { }\n  comp Button { onClick A Probe.Ping 3 }\n}\n",
         "scenes/Bad.scene", 3, "A", "Button.onClick", "takes no argument"},
        {"a field set by a block and again by rows",
         "object A {\n  comp Probe {\n    label \"x\"\n  }\n}\nrows A Probe {\n  buddy A\n  label \"y\"\n}\n",
         "scenes/Bad.scene", 8, "A", "Probe.label", "set again (already set in the block at scenes/Bad.scene:2)"},
        {"unknown object property", "object A {\n  colour red\n}\n", "scenes/Bad.scene", 2, "A", "",
         "unknown object property 'colour'"},
        {"emission past full", "material glow {\n  emission 1.5\n}\n", "scenes/Bad.scene", 2, "material glow",
         "emission", "emission is a share of the surface's own light, 0 to 1"},
        {"include cycle", "include \"loopA\"\n", "scenes/loopB.scene", 1, "", "",
         "include of scenes/loopA.scene repeats itself"},
        {"include outside the scenes", "object A { }\ninclude \"../../etc/passwd\"\n", "scenes/Bad.scene", 2, "", "",
         "must name a file under scenes/"},
        {"missing include", "object A { }\ninclude \"nowhere\"\n", "scenes/Bad.scene", 2, "", "", "cannot read"},
        {"block not closed", "object A {\n  comp Probe {\n", "scenes/Bad.scene", 3, "", "", "block not closed"},
        {"stray brace", "object A { }\n}\n", "scenes/Bad.scene", 2, "", "", "'}' without a matching '{'"},
        {"string not closed", "object A {\n  comp Probe { label \"oops }\n}\n", "scenes/Bad.scene", 2, "", "",
         "string not closed"},
        {"list not closed", "object A {\n  comp Probe { buddy [ a b\n}\n", "scenes/Bad.scene", 3, "", "",
         "braces are not allowed"},
        {"nesting too deep", nullptr, "scenes/Bad.scene", 1, "", "", "nested deeper than"},
        // Copies (`object NAME as ORIGINAL { differences }`) and the short form of a binding.
        {"a field the original does not set",
         "object A { comp Probe { label x } }\nobject B as A {\n  comp Probe {\n    buddy A\n  }\n}\n",
         "scenes/Bad.scene", 4, "B", "Probe.buddy", "the original's Probe sets no buddy to change"},
        {"a field no component has", "object A { comp Probe { label x } }\nobject B as A { comp Probe { nope 1 } }\n",
         "scenes/Bad.scene", 2, "B", "Probe.nope", "sets no nope to change"},
        {"a field of a changed child",
         "object A { object k { comp Probe { } } }\nobject B as A {\n  object m as k { comp Probe { label y } }\n}\n",
         "scenes/Bad.scene", 3, "B/m", "Probe.label", "sets no label to change"},
        {"a component the original lacks",
         "object A { comp Probe { } }\nobject B as A {\n  comp Rect { anchorMin 0 0 }\n}\n", "scenes/Bad.scene", 3, "B",
         "", "the original has no component Rect to change"},
        {"a component the original has twice",
         "object A {\n  comp Probe { label a }\n  comp Probe { label b }\n}\nobject B as A { comp Probe { label c } "
         "}\n",
         "scenes/Bad.scene", 5, "B", "", "the original has 2 of component Probe"},
        {"an unknown original", "object A { }\nobject B as Ghost { }\n", "scenes/Bad.scene", 2, "B", "",
         "no object named 'Ghost'"},
        {"an original that comes later", "object B as A { }\nobject A { }\n", "scenes/Bad.scene", 1, "B", "",
         "a copy's original is an object built before it"},
        {"a copy of a copy", "object A { }\nobject B as A { }\nobject C as B { }\n", "scenes/Bad.scene", 3, "C", "",
         "'B' is part of a copy of 'A': a copy is kept one level deep"},
        {"a copy of a part of a copy", "object A { object k { } }\nobject B as A { }\nobject C as B/k { }\n",
         "scenes/Bad.scene", 3, "C", "", "'B/k' is part of a copy of 'A'"},
        {"an original that holds a copy", "object X { }\nobject A {\n  object k as X { }\n}\nobject C as A { }\n",
         "scenes/Bad.scene", 5, "C", "", "'A' holds a copy (at scenes/Bad.scene:3)"},
        {"a copy inside its original", "object A {\n  object B as A { }\n}\n", "scenes/Bad.scene", 2, "A/B", "",
         "a copy cannot lie inside its original 'A'"},
        {"a child the original lacks", "object A { object k { } }\nobject B as A {\n  object q { active false }\n}\n",
         "scenes/Bad.scene", 3, "B", "", "the original has no child 'q' to change"},
        {"a child renamed from one the original lacks",
         "object A { object k { } }\nobject B as A {\n  object m as q { }\n}\n", "scenes/Bad.scene", 3, "B", "",
         "no child 'q'"},
        {"a child changed twice",
         "object A { object k { } }\nobject B as A {\n  object k { }\n  object m as k { }\n}\n", "scenes/Bad.scene", 4,
         "B", "", "child 'k' is changed twice (first at line 3)"},
        {"a child added that the original has", "object A { object k { } }\nobject B as A {\n  add object k { }\n}\n",
         "scenes/Bad.scene", 3, "B", "", "the original has a child 'k' already"},
        {"add without an object", "object A { }\nobject B as A {\n  add k { }\n}\n", "scenes/Bad.scene", 3, "B", "",
         "add takes: object NAME"},
        {"add outside a copy", "object A {\n  add object k { }\n}\n", "scenes/Bad.scene", 2, "A", "",
         "add is a difference of a copy"},
        {"an include among the differences", "object A { }\nobject B as A {\n  include \"x\"\n}\n", "scenes/Bad.scene",
         3, "B", "", "include is not a difference of a copy"},
        {"a copy's name taken later by another object", "object A { }\nobject B as A { }\nobject Z { object A { } }\n",
         "scenes/Bad.scene", 2, "B", "", "the original's name 'A' is not unique (2 objects): use a path"},
        {"a malformed copy", "object A { }\nobject B as A extra { }\n", "scenes/Bad.scene", 2, "", "",
         "object takes one name, or NAME as ORIGINAL"},
        {"a field alone that is no binding", "object A {\n  comp Probe {\n    label\n  }\n}\n", "scenes/Bad.scene", 3,
         "A", "Probe.label", "expected one value, found 0"},
        {"a binding alone with no object of its name", "object A {\n  comp Probe { buddy }\n}\n", "scenes/Bad.scene", 2,
         "A", "Probe.buddy", "no object named 'buddy' in the scene"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string text;
        // The null has to be caught before the assignment, because building a std::string from a
        // null pointer is undefined behaviour.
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
        // Gives the engine a scene to lose. Without it the checks at the end of the loop could not
        // tell a refused load that keeps the old scene from one that clears it.
        w.load("object Current { }", "Current");

        std::vector<SceneError> errors;
        EXPECT_FALSE(w.engine.loadSceneNow("Bad", &errors)) << c.fault;
        // An ASSERT and not an EXPECT, since front() on an empty vector is undefined. It leaves
        // the whole test, so the cases after a failing one do not run.
        ASSERT_FALSE(errors.empty()) << c.fault;
        // Only the first error is compared; further ones that follow from the same fault do not
        // fail the case.
        const SceneError& e = errors.front();
        EXPECT_EQ(e.file, c.file) << c.fault;
        EXPECT_EQ(e.line, c.line) << c.fault << ": " << e.text();
        EXPECT_EQ(e.path, c.path) << c.fault << ": " << e.text();
        EXPECT_EQ(e.field, c.field) << c.fault << ": " << e.text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.fault << ": " << e.text();
        // rfind with position 0 can match only at the start, so a result of 0 means the text
        // begins with the location, for example "scenes/Bad.scene:2: ".
        EXPECT_EQ(e.text().rfind(std::string(c.file) + ":" + std::to_string(c.line) + ": ", 0), 0u) << e.text();
        // Both the name and the object are checked: a load that failed halfway could keep one and
        // drop the other.
        EXPECT_EQ(w.engine.sceneName(), "Current") << c.fault;
        EXPECT_NE(w.engine.find("Current"), nullptr) << c.fault;
    }
}

// What an include names must be a file of scenes/ as written: a folder that is named like a
// scene, a FIFO (never waited on), a file past the limit, or a name that a zero byte would cut
// short (to the folder itself), is no scene file.
TEST(SceneErrors, AnIncludeOfAFolderAFifoAHugeFileOrANameWithAZeroByteIsRefused) {
    struct Case {
        const char* fault;
        // A std::string and not a const char* as in the test above, because one case holds a zero
        // byte. A C string would end there, and the rest of the include line would be lost.
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"a folder named like a scene", "object A { }\ninclude \"folder\"\n",
         "folder.scene: cannot be read (a directory)"},
        {"a FIFO named like a scene", "object A { }\ninclude \"pipe\"\n", "pipe.scene: not a regular file (a FIFO)"},
        {"a scene file past the limit", "object A { }\ninclude \"huge\"\n",
         "huge.scene: too large (over 4194304 bytes)"},
        {"a zero byte in the name", std::string("object A { }\ninclude \"") + '\0' + "folder\"\n",
         "a file name must not contain control characters"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("scenes/Bad.scene", c.text);
        // The folder carries the .scene ending, so the include of "folder" finds something that
        // exists. The refusal must then come from what it is, not from a missing file.
        std::filesystem::create_directories(dir.path() / "scenes" / "folder.scene");
        // Nothing ever writes to this FIFO, so a loader that opened it for reading in the usual
        // blocking way would hang the test instead of failing it.
        ASSERT_EQ(::mkfifo((dir / "scenes/pipe.scene").c_str(), 0600), 0);
        // Growing the file with resize_file fills it with zero bytes up to one byte past the
        // limit, the smallest size that must be refused. Its first line is a valid object, so the
        // size is the fault to be found.
        std::filesystem::resize_file(dir.write("scenes/huge.scene", "object H { }\n"), kMaxSceneFileBytes + 1);
        EngineConfig config;
        config.dataDir = dir.str();
        World w(config);
        std::vector<SceneError> errors;
        EXPECT_FALSE(w.engine.loadSceneNow("Bad", &errors)) << c.fault;
        ASSERT_EQ(errors.size(), 1u) << c.fault;
        EXPECT_EQ(errors[0].file, "scenes/Bad.scene") << c.fault;
        EXPECT_EQ(errors[0].line, 2) << c.fault;
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << c.fault << ": " << errors[0].text();
    }
}

// Includes and copies make a scene of more than its text. One that would grow past a limit of
// SceneLimits.h is refused at once with one fault: where, which limit, and the chain of
// includes it was met in.
TEST(SceneErrors, ASceneThatGrowsPastALimitIsOneFaultNamingTheIncludeChain) {
    // NAME.scene, then files NAME1 .. NAMEn, each including the next twice (the last holds one
    // object): 2^n copies of the last.
    const auto doubling = [](const TempDir& dir, const std::string& name, int levels) {
        // For levels = 2 and the name Bad, this writes Bad, Bad1 and Bad2: Bad includes Bad1
        // twice, Bad1 includes Bad2 twice, and Bad2 holds the object. Three small files thus give
        // 2 + 4 = 6 includes and 4 objects.
        dir.write("scenes/" + name + ".scene", "include \"" + name + "1\"\ninclude \"" + name + "1\"\n");
        // Stops one short of levels, as the last file must not include a further one.
        for (int i = 1; i < levels; ++i) {
            const std::string next = name + std::to_string(i + 1);
            dir.write("scenes/" + name + std::to_string(i) + ".scene",
                      "include \"" + next + "\"\ninclude \"" + next + "\"\n");
        }
        dir.write("scenes/" + name + std::to_string(levels) + ".scene", "object leaf { }\n");
    };
    std::string chainOf17 = "scenes/Bad.scene";
    for (int i = 1; i <= 16; ++i) chainOf17 += " > scenes/Bad" + std::to_string(i) + ".scene";
    struct Case {
        const char* fault;
        // A function instead of a text, as these cases need several files or generated ones.
        std::function<void(const TempDir&)> write;
        std::string file;
        int line;
        std::string message;  // the whole message
    };
    const Case cases[] = {
        {"24 levels of double includes", [&](const TempDir& d) { doubling(d, "Bad", 24); }, "scenes/Bad15.scene", 1,
         "include of scenes/Bad16.scene nests deeper than 16 files (in " + chainOf17 + ")"},
        {"double includes 11 files deep (2,047 includes)", [&](const TempDir& d) { doubling(d, "Bad", 11); },
         // The 1,025th include, in the order they are followed, is the first file's second.
         "scenes/Bad1.scene", 2,
         "include of scenes/Bad2.scene is one more than the 1024 files a scene may include (in scenes/Bad.scene > "
         "scenes/Bad1.scene > scenes/Bad2.scene)"},
        {"a large object copied over and over",
         [](const TempDir& d) {
             // The parent and its 999 children make 1,000 objects, which keeps the sums for the
             // copies below round.
             std::string big = "object big {\n";
             for (int i = 0; i < 999; ++i) big += "  object o { }\n";
             big += "}\n";
             d.write("scenes/big.scene", big);
             std::string copies = "include \"big\"\n";
             for (int i = 0; i < 200; ++i) copies += "object c" + std::to_string(i) + " as big { }\n";
             d.write("scenes/Bad.scene", copies);
         },
         "scenes/Bad.scene", 101, "the scene grows past 100000 objects (in scenes/Bad.scene)"},
        {"the same large file included over and over",
         [](const TempDir& d) {
             d.write("scenes/part.scene", "object p { }\n" + std::string(1u << 20, '#'));
             std::string text;
             for (int i = 0; i < 17; ++i) text += "include \"part\"\n";
             d.write("scenes/Bad.scene", text);
         },
         "scenes/Bad.scene", 16,
         "the scene's files add up to more than 16777216 bytes (in scenes/Bad.scene > "
         "scenes/part.scene)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        c.write(dir);
        // Both ways of building a scene must give the same single error. The files are only read,
        // so the two runs share the directory, but each has its own World.
        for (const bool check : {false, true}) {
            EngineConfig config;
            config.dataDir = dir.str();
            World w(config);
            std::vector<SceneError> errors;
            if (check) {  // as --check builds it
                // Owns whatever objects were built before the fault. It goes out of scope at the
                // end of this block, before the World whose engine they were built with.
                std::vector<std::unique_ptr<GameObject>> roots;
                EXPECT_FALSE(buildScene(w.engine, "Bad", nullptr, roots, errors)) << c.fault;
            } else {
                EXPECT_FALSE(w.engine.loadSceneNow("Bad", &errors)) << c.fault;
            }
            std::string all;
            for (const auto& e : errors) all += e.text() + "\n";
            // The size must be 1 before errors[0] is read. The joined texts are cut to 2,000
            // characters, because a build that went on after the limit could report thousands of
            // errors.
            ASSERT_EQ(errors.size(), 1u) << c.fault << ":\n" << all.substr(0, 2000);
            EXPECT_EQ(errors[0].file, c.file) << c.fault << ": " << errors[0].text();
            EXPECT_EQ(errors[0].line, c.line) << c.fault << ": " << errors[0].text();
            // Equality, unlike the part of a message matched in the tests above: the include chain
            // at the end is what this test is about, and a chain with a name too many or too few
            // has to fail.
            EXPECT_EQ(errors[0].message, c.message) << c.fault;
        }
    }
}

// Just within the limits, a scene builds: they refuse only what passes them.
TEST(SceneErrors, ASceneJustWithinTheIncludeLimitsBuilds) {
    TempDir dir;
    // Deep: 16 files open at once, the scene's own and deep1 .. deep15.
    dir.write("scenes/Deep.scene", "include \"deep1\"\n");
    // Writes deep1 to deep14, each including the next; deep15 ends the chain with an object, so
    // one more link would make 17 open files.
    for (int i = 1; i < 15; ++i)
        dir.write("scenes/deep" + std::to_string(i) + ".scene", "include \"deep" + std::to_string(i + 1) + "\"\n");
    dir.write("scenes/deep15.scene", "object bottom { }\n");
    // Wide: 1,024 includes in all, two at each of 9 levels (2 + 4 + ... + 512 = 1,022) and 2 more.
    dir.write("scenes/Wide.scene", "include \"wide1\"\ninclude \"wide1\"\ninclude \"wide9\"\ninclude \"wide9\"\n");
    // Ten files are enough for 1,024 includes, since the limit counts includes as they are
    // followed and not different files. The two extra ones are Wide's own includes of wide9, which
    // lead no further.
    for (int i = 1; i < 9; ++i) {
        const std::string next = "wide" + std::to_string(i + 1);
        dir.write("scenes/wide" + std::to_string(i) + ".scene", "include \"" + next + "\"\ninclude \"" + next + "\"\n");
    }
    dir.write("scenes/wide9.scene", "object leaf { }\n");
    // If a limit changes, this stops the build. Otherwise the scenes could quietly end up far
    // inside the new limits, and the test would pass without touching the edge.
    static_assert(kMaxSceneIncludeDepth == 16 && kMaxSceneIncludes == 1024, "the files above are written for these");
    for (const char* scene : {"Deep", "Wide"}) {
        EngineConfig config;
        config.dataDir = dir.str();
        World w(config);
        std::vector<SceneError> errors;
        EXPECT_TRUE(w.engine.loadSceneNow(scene, &errors)) << scene;
        // Names any error in the test output, and also fails if a load returns true yet still
        // reports one.
        for (const auto& e : errors) ADD_FAILURE() << scene << ": " << e.text();
    }
}

TEST(SceneErrors, EveryFaultOfAFileIsListedNotOnlyTheFirst) {
    TempDir dir;
    // Three faults of two kinds, placed so that the order of the passes shows: the unknown
    // component comes last in the text, after an unknown field and a dangling reference.
    dir.write("scenes/Bad.scene",
              "object A {\n  comp Probe { nope 1 }\n  comp Probe { buddy Ghost }\n  comp Nope { }\n}\n");
    EngineConfig config;
    config.dataDir = dir.str();
    World w(config);
    std::vector<SceneError> errors;
    EXPECT_FALSE(w.engine.loadSceneNow("Bad", &errors));
    std::vector<int> lines;
    for (const auto& e : errors) lines.push_back(e.line);
    // Comparing the whole list catches a missing fault, an extra one and a changed order alike.
    EXPECT_EQ(lines, (std::vector<int>{4, 2, 3}))
        << "object faults are found while building, field faults while binding";
}

// Reads the real files under TD_SOURCE_DATA_DIR and not a TempDir, so the result follows what they
// hold now: a fault in Boot or in a file it includes fails here, with the error's own text.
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
