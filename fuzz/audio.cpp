// A sound clip from arbitrary bytes, read from data/audio and decoded as the window does
// (SoundClips: the reader of regular files, then SDL2_mixer from memory, to the mixer's
// format): never a crash; a clip that cannot be decoded stays silent; one decoded is whole
// frames of the mixer's channels.
// Run: build/fuzz/fuzz/td_fuzz_audio -max_total_time=60 fuzz/seeds/audio
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "FreshDir.h"
#include "Require.h"
#include "Silence.h"
#include "app/desktop/SdlAudioDevice.h"

namespace {

td::SdlAudioDevice& openDecoder(const std::string& dataDir) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs no sound card
    static td::SdlAudioDevice device(dataDir);
    std::string error;
    if (!device.open(error)) {
        std::fprintf(stderr, "the decoder cannot open: %s\n", error.c_str());
        std::abort();
    }
    return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const td::fuzz::FreshDir dir("audio");
    static td::SdlAudioDevice& decoder = openDecoder(dir.path().string());
    (void)decoder;
    const td::fuzz::Silence quiet;
    std::filesystem::create_directories(dir.path() / "audio");
    dir.write("audio/clip.ogg", std::string(reinterpret_cast<const char*>(data), size));
    td::SoundClips clips(dir.path().string());  // its own: a clip is decoded once per SoundClips
    if (const td::Mixer::Samples samples = clips.get("clip")) {
        REQUIRE(!samples->empty());
        REQUIRE(samples->size() % td::SdlAudioDevice::kMixChannels == 0);
    }
    return 0;
}
