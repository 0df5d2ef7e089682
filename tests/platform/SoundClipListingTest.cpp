// The data's sound folders are listed once for the whole process, yet a clip added to or
// removed from a folder counts at the next scene build, in the folder itself and in a
// language's voice folder alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/SceneBuilder.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

// The errors of building a scene that names `clip`, one line each.
std::string clipErrors(const std::string& dataDir, const std::string& clip) {
    EngineConfig config;
    config.dataDir = dataDir;
    Engine engine(config);
    std::vector<SceneError> errors;
    engine.loadSceneText("Clips", "object A { comp AudioSource { clip " + clip + " } }\n", &errors);
    std::string out;
    for (const SceneError& e : errors) out += e.text() + "\n";
    return out;
}

TEST(SoundClipListing, AClipAddedOrRemovedCountsAtTheNextBuild) {
    TempDir data("clips");
    data.write("audio/beep.ogg", "");
    data.write("audio/voice/en/hello.ogg", "");
    struct Case {
        std::string clip, file;
    };
    const Case cases[] = {{"ring", "audio/ring.wav"}, {"voice/goodbye", "audio/voice/en/goodbye.ogg"}};
    EXPECT_EQ(clipErrors(data.str(), "beep"), "");
    EXPECT_EQ(clipErrors(data.str(), "voice/hello"), "");
    for (const Case& c : cases) {
        EXPECT_NE(clipErrors(data.str(), c.clip).find("no sound clip '" + c.clip + "'"), std::string::npos) << c.clip;
        data.write(c.file, "");
        EXPECT_EQ(clipErrors(data.str(), c.clip), "") << c.clip << " once added";
        std::filesystem::remove(data.path() / c.file);
        EXPECT_NE(clipErrors(data.str(), c.clip), "") << c.clip << " once removed";
    }
}

}  // namespace
}  // namespace td::test
