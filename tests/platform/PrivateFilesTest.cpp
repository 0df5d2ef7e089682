// The files a run leaves in the save directory are the player's alone, whatever the umask.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/LoosestUmask.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFiles, TheSaveDirectoryAndItsFilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir("private");
    dir.gameDataWithoutScenes("data");
    dir.write("data/scenes/Boot.scene", "object A { }\n");
    // The save directory as XDG_DATA_HOME would put it, none of its folders there yet.
    const std::string save = dir / "home/.local/share/twentydays";
    ProcessResult r;
    {
        const LoosestUmask loosest;
        r = runBinary({"--headless", "--data", dir / "data", "--save", save, "--pref", "levelNo=3", "--seconds", "1",
                       "--trace", dir / "trace.jsonl"});
    }
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* folder : {"home", "home/.local", "home/.local/share", "home/.local/share/twentydays"})
        EXPECT_EQ(modeOf(dir / folder), 0700u) << folder;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(save)) {
        EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 2) << "the settings and the analytics";
    EXPECT_EQ(modeOf(dir / "trace.jsonl"), 0600u) << "the trace";
}

}  // namespace
}  // namespace td::test
