// window.json moved from the save folder to the configuration folder: once, and losing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/desktop/WindowSettings.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so the cases check that it exists as well
// as what it holds.
std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WindowSettingsMove, TheOldFileMovesOnceAndAFileAlreadyThereWins) {
    struct Case {
        const char* what;
        const char* old;    // window.json in the save folder, or null
        const char* there;  // window.json in the configuration folder, or null
        const char* oldAfter;
        const char* thereAfter;
    };
    // The widths 1000 and 1600 mark which file is which, so the text found afterwards shows
    // whether a file was moved, kept or overwritten.
    const Case cases[] = {
        {"an old file moves", R"({"width":1000})", nullptr, nullptr, R"({"width":1000})"},
        {"the new one wins, the old stays", R"({"width":1000})", R"({"width":1600})", R"({"width":1000})",
         R"({"width":1600})"},
        {"nothing to move", nullptr, nullptr, nullptr, nullptr},
        {"already moved", nullptr, R"({"width":1600})", nullptr, R"({"width":1600})"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's files out of the next.
        TempDir dir("windowmove");
        const fs::path save = dir.path() / "share/twentydays", config = dir.path() / "config/twentydays";
        if (c.old) dir.write("share/twentydays/window.json", c.old);
        if (c.there) dir.write("config/twentydays/window.json", c.there);
        std::string error;
        EXPECT_TRUE(moveWindowSettings(save.string(), config.string(), error)) << c.what << ": " << error;
        // A null expectation means the file must be absent; otherwise it must hold the same text,
        // byte for byte.
        for (const auto& [folder, expected] : {std::pair{save, c.oldAfter}, std::pair{config, c.thereAfter}}) {
            EXPECT_EQ(fs::exists(folder / "window.json"), expected != nullptr) << c.what << ": " << folder;
            if (expected) {
                EXPECT_EQ(readAll(folder / "window.json"), expected) << c.what;
            }
        }
        // A second run finds nothing left to do.
        EXPECT_TRUE(moveWindowSettings(save.string(), config.string(), error)) << c.what;
        // This matters most where both files existed: the old one is still there on the second run
        // and must again be left alone.
        EXPECT_EQ(fs::exists(save / "window.json"), c.oldAfter != nullptr) << c.what;
    }
}

TEST(WindowSettingsMove, TheMovedFileIsReadAndTheFolderMadeForItIsOwnerOnly) {
    TempDir dir("windowmove");
    const std::string save = dir / "save", config = dir / "config/twentydays";
    // 1111 is not the default width, so a load that fell back to defaults would fail below.
    WindowSettings before;
    before.width = 1111;
    before.textScale = 1.25f;
    std::string error;
    ASSERT_TRUE(saveWindowSettings(save, before, error)) << error;
    ASSERT_TRUE(moveWindowSettings(save, config, error)) << error;
    EXPECT_FALSE(windowSettingsSaved(save));
    // Fatal, unlike the check before it, because the load and the mode checks below need the file
    // in its new place.
    ASSERT_TRUE(windowSettingsSaved(config));
    std::string warning;
    const WindowSettings after = loadWindowSettings(config, warning);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(after.width, 1111);
    EXPECT_FLOAT_EQ(after.textScale, 1.25f);
    struct stat st {};
    ASSERT_EQ(::stat(config.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, compared exactly: one bit for
    // group or others fails. Only the innermost folder is checked, not the "config" above it.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((config + "/window.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace td::test
