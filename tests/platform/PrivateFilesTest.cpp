// The files a run leaves in the save directory are the player's alone, whatever the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST(PrivateFiles, TheSaveDirectoryAndItsFilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir("private");
    dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object A { }\n");
    const mode_t saved = ::umask(0);  // the loosest: every bit the program asks for is kept
    const auto r = runBinary({"--headless", "--data", dir / "data", "--save", dir / "save/twentydays", "--pref", "levelNo=3",
                              "--seconds", "1"});
    ::umask(saved);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(modeOf(dir / "save/twentydays"), 0700u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "save/twentydays")) {
        EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 2) << "the settings and the analytics";
}

}  // namespace
}  // namespace td::test
