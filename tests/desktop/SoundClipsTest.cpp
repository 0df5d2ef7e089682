// The window's sound clips as it decodes them (SDL2_mixer): a clip where the data holds a FIFO,
// a folder, a file too large, a WAV whose chunks claim more than it has, or bytes that are no sound is said on stderr
// in one line naming the file and stays silent; the game neither waits on it nor stops. A sound clip beside them plays.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "app/desktop/SdlAudioDevice.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

TEST(SoundClips, AFifoAFolderAHugeFileAFalseHeaderOrNoSoundIsSaidAndStaysSilent) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs no sound card
    SdlAudioDevice decoder(TD_SOURCE_DATA_DIR);
    std::string error;
    ASSERT_TRUE(decoder.open(error)) << error;

    TempDir dir("sound-clips");
    const std::string audio = dir / "audio";
    fs::create_directories(audio + "/folder.ogg");
    ASSERT_EQ(::mkfifo((audio + "/pipe.ogg").c_str(), 0600), 0);
    fs::resize_file(dir.write("audio/huge.wav", "RIFF"), kMaxSoundFileBytes + 1);
    dir.write("audio/noise.ogg", "OggS but nothing a decoder takes");
    // A WAV header found by fuzzing, whose data chunk claims 0xffffff00 bytes: SDL2 took 4 GB
    // for it.
    std::string claims4GB("RIFF$\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x22\x56\0\0\x88\x58\1\0\4\0\x10\0data", 40);
    claims4GB += std::string("\0\xff\xff\xff", 4) + std::string(60, '\xff');
    dir.write("audio/claims.wav", claims4GB);
    // Also found by fuzzing: 64 samples at 2,048,000 a second, less than one at the mixer's rate.
    std::string tooFast("RIFFd\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x40\x1f\0\0\x40\x1f\0\1\0\x08\0data\x40\0\0\0", 44);
    tooFast += std::string(64, '\x40');
    dir.write("audio/tooFast.wav", tooFast);
    // Six bytes for which SDL2_mixer leaves its source open (the sanitizer build sees the leak).
    dir.write("audio/sixBytes.ogg", "RI&m]\xb9");
    fs::copy_file(fs::path(TD_SOURCE_DATA_DIR) / "audio" / "door.ogg", audio + "/door.ogg");

    struct Case {
        const char* clip;
        std::string says;  // the line on stderr, "" for none
    };
    const Case cases[] = {
        {"pipe", "twentydays: " + audio + "/pipe.ogg: not a regular file (a FIFO) (the clip 'pipe' stays silent)\n"},
        {"folder",
         "twentydays: " + audio + "/folder.ogg: cannot be read (a directory) (the clip 'folder' stays silent)\n"},
        {"huge", "twentydays: " + audio + "/huge.wav: too large (over " + std::to_string(kMaxSoundFileBytes) +
                     " bytes) (the clip 'huge' stays silent)\n"},
        {"noise", "twentydays: " + audio + "/noise.ogg: not a sound SDL2_mixer decodes ("},
        {"tooFast",
         "twentydays: " + audio + "/tooFast.wav: decodes to no sound at all (the clip 'tooFast' stays silent)\n"},
        {"claims", "twentydays: " + audio +
                       "/claims.wav: its chunk 'data' claims 4294967040 bytes where 60 follow (the clip 'claims' stays "
                       "silent)\n"},
        {"nowhere", "twentydays: no sound clip 'nowhere' under " + audio + " (it stays silent)\n"},
        {"door", ""},
    };
    SoundClips clips(dir.str());
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const Mixer::Samples samples = clips.get(c.clip);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.says.empty()) {
            ASSERT_NE(samples, nullptr) << c.clip << ": " << err;
            EXPECT_GT(samples->size(), 1000u) << c.clip;
            EXPECT_EQ(err, "") << c.clip;
        } else {
            EXPECT_EQ(samples, nullptr) << c.clip;
            EXPECT_EQ(err.rfind(c.says, 0), 0u) << c.clip << ": " << err;
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        }
        // Asked again, it is neither read nor said again.
        testing::internal::CaptureStderr();
        EXPECT_EQ(clips.get(c.clip), samples) << c.clip;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.clip;
    }
}

}  // namespace
}  // namespace td::test
