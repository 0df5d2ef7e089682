#pragma once
// The game's clips as samples for the mixer: data/audio/NAME.ogg (or .wav), decoded by
// SDL2_mixer once, on first use, into the format the mixer runs at (the one the sound card was
// opened with). A clip that is missing or cannot be read is named on stderr once and stays
// silent.
#include <map>
#include <string>

#include "platform/audio/Mixer.h"

namespace td {

class SoundClips {
public:
    explicit SoundClips(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    // Needs SDL2_mixer's audio open (SdlAudioDevice::open). Null for a clip there is none of.
    Mixer::Samples get(const std::string& clip);

private:
    std::string dataDir_;
    std::map<std::string, Mixer::Samples> loaded_;  // null: missing, reported once
};

// Whether a clip name is a path below data/audio: letters, digits, '_', '-', '.', ' ', and
// '/' between parts, never "..".
bool safeClipName(const std::string& name);

}  // namespace td
