// What the game reads from outside (settings, texts, scripts, textures) it reads through one
// door: a regular file within a limit. Anything else is named, and never waited on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include "platform/DataPath.h"
#include "platform/JsonText.h"
#include "platform/ProgramDirectory.h"
#include "platform/ReadFile.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// What one read gave, returned by value so that the reading thread shares no variable with the
// test.
struct Read {
    bool ok = false;
    std::string text, error;
};

// Reads `path` on a thread of its own; a read that is still waiting after ten seconds fails
// the test, and is let go by opening the FIFO's other end.
Read readWithin(const std::string& path, std::size_t limit) {
    // std::launch::async forces a thread of its own; a deferred call would not start before get(),
    // and wait_for would never report it ready.
    auto pending = std::async(std::launch::async, [path, limit] {
        Read r;
        r.ok = readRegularFile(path, limit, r.text, r.error);
        return r;
    });
    if (pending.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << path << ": the read waited for a writer";
        // With O_NONBLOCK, opening a FIFO to write fails at once when no reader has it open, so
        // this cannot hang in its turn. Closing the end again gives a waiting reader its end of
        // file.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    // get() waits for the thread to finish, so a read still stuck on the FIFO would hang the test
    // here if it were not let go first.
    return pending.get();
}

TEST(ReadRegularFile, OnlyARegularFileWithinTheLimitIsReadAndAnythingElseIsNamed) {
    TempDir dir("read-file");
    const std::string fifo = dir / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool ok;
        std::string error;  // the whole line, for a fault
    };
    // The limit itself is allowed: 64 bytes are read, 65 are refused. The FIFO has no writer and
    // /dev/zero has no end, so simply reading either until its end would not finish.
    const Case cases[] = {
        {dir.write("exact.json", std::string(64, ' ')), true, ""},
        {dir.write("empty.json", ""), true, ""},
        {dir.write("over.json", std::string(65, ' ')), false, dir / "over.json" + ": too large (over 64 bytes)"},
        {fifo, false, fifo + ": not a regular file (a FIFO)"},
        {"/dev/zero", false, "/dev/zero: not a regular file (a character device)"},
        {dir.str(), false, dir.str() + ": cannot be read (a directory)"},
        {dir / "absent.json", false, dir / "absent.json" + ": cannot be read (No such file or directory)"},
    };
    for (const Case& c : cases) {
        const Read r = readWithin(c.path, 64);
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        // The good rows expect an empty error, so a read that succeeds must leave no message
        // either.
        EXPECT_EQ(r.error, c.error) << c.path;
        if (c.ok) {
            EXPECT_EQ(r.text, readText(c.path)) << c.path;
        }
    }
}

TEST(DataPaths, OnlyANameBelowItsFolderIsOne) {
    struct Case {
        std::string name;
        bool below;
    };
    // A name that leads back to the folder itself, such as "de/..", is refused like one that
    // climbs out of it. The last row gives its length, 15, so that the zero byte and the path
    // after it belong to the name.
    const Case cases[] = {
        {"sheets.png", true},
        {"sprites/icon.png", true},
        {"de/sheets.png", true},
        {"a..b.png", true},  // dots inside a name lead nowhere
        {"", false},
        {"/etc/hostname", false},
        {"../../etc/hostname", false},
        {"sprites/../../x.png", false},
        {"..", false},
        {"de/..", false},
        {std::string("ok.png\0/../../x", 15), false},
    };
    for (const Case& c : cases) EXPECT_EQ(staysBelowFolder(c.name), c.below) << "'" << c.name << "'";
}

TEST(JsonNesting, ADocumentNestedPastTheCapIsRefusedBeforeItIsParsed) {
    // Each bracket opened is closed again, so depth is the only ground for refusing these texts.
    const auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
    };
    struct Case {
        std::string text;
        bool refused;
    };
    // A depth equal to the cap passes and one more is refused. The quoted rows hold 100 brackets,
    // more than the cap of 64, so they would be refused if brackets inside a text were counted.
    const Case cases[] = {
        {nested(kMaxJsonDepth, '[', ']'), false},
        {nested(kMaxJsonDepth + 1, '[', ']'), true},
        {"{\"a\":" + nested(50000, '[', ']') + "}", true},
        {"[\"" + std::string(100, '[') + "\"]", false},      // brackets inside a text are no nesting
        {"[\"\\\"" + std::string(100, '{') + "\"]", false},  // nor after an escaped quote
    };
    for (const Case& c : cases) {
        // An empty answer means no fault. parseJsonText must reach the same verdict on the same
        // text, with the document's name put before the message.
        const std::string fault = nestingFault(c.text);
        EXPECT_EQ(!fault.empty(), c.refused) << c.text.substr(0, 80);
        nlohmann::json doc;
        std::string error;
        EXPECT_EQ(parseJsonText(c.text, "deep.json", doc, error), !c.refused) << error;
        if (c.refused) {
            EXPECT_EQ(error, "deep.json: not valid JSON: nested deeper than 64 levels");
        }
    }
}

TEST(JsonNesting, AFaultLineShowsAValueOrKeyCutShort) {
    EXPECT_EQ(shownValue(nlohmann::json(12)), "12");
    // The opening quote counts towards the default limit: the quote and 39 letters make 40, and
    // the dots come on top. With a limit of 10 that gives 10 + 3 = 13.
    EXPECT_EQ(shownValue(nlohmann::json(std::string(1000, 'x'))), "\"" + std::string(39, 'x') + "...");
    EXPECT_EQ(shownValue(nlohmann::json(std::string(100, 'x')), 10).size(), 13u);
    EXPECT_EQ(shownKey("width"), "width");
    EXPECT_LE(shownKey(std::string(100000, 'k')).size(), 70u);
    // Never cut inside a character.
    const std::string cut = shownValue(nlohmann::json("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4"), 4);
    // This limit counts bytes: the quote and one two-byte character take 3 of the 4, and a second
    // would need 5, so it is left out whole.
    EXPECT_EQ(cut, "\"\xc3\xa4...");
}

TEST(ProgramDirectory, IsTheSystemsAnswerOrNone) {
    TempDir dir("self");
    const fs::path absolute = dir.path() / "absolute", relative = dir.path() / "relative";
    // The test creates neither target: the folder is expected from the link's own text, less its
    // last part.
    fs::create_symlink("/opt/game/bin/twentydays", absolute);
    fs::create_symlink("bin/twentydays", relative);
    EXPECT_EQ(programDirectory(absolute), fs::path("/opt/game/bin"));
    EXPECT_EQ(programDirectory(relative), std::nullopt) << "a relative answer would be the working directory's";
    EXPECT_EQ(programDirectory(dir.path() / "missing"), std::nullopt);
    // Where the test program lies differs from build to build, so only the form of the answer is
    // checked.
    const auto self = programDirectory();
    ASSERT_TRUE(self.has_value());
    EXPECT_TRUE(self->is_absolute()) << *self;
    EXPECT_TRUE(fs::is_directory(*self)) << *self;
}

}  // namespace
}  // namespace td::test
