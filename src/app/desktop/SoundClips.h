#pragma once
// The game's clips as samples for the mixer: data/audio/NAME.ogg (or .wav), decoded by
// SDL2_mixer once, on first use, into the format the mixer runs at (the one the sound card was
// opened with). A clip that is missing or cannot be read is named on stderr once and stays
// silent.
#include <cstddef>
#include <map>
#include <string>

#include "platform/audio/ClipNames.h"
#include "platform/audio/Mixer.h"

namespace td {

// A clip file's limit: the game's longest piece of music is a few hundred kilobytes, and a
// short file of near silence can decode to far more samples than it has bytes.
inline constexpr std::size_t kMaxSoundFileBytes = 4u << 20;

// The samples of one clip file's bytes (Ogg Vorbis or WAV), decoded to the format the audio was
// opened with; null when SDL2_mixer cannot decode them. Needs SDL2_mixer's audio open.
Mixer::Samples decodeClip(const std::string& bytes);

class SoundClips {
public:
    explicit SoundClips(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    // Needs SDL2_mixer's audio open (SdlAudioDevice::open). Null for a clip there is none of.
    Mixer::Samples get(const std::string& clip);

private:
    std::string dataDir_;
    std::map<std::string, Mixer::Samples> loaded_;  // null: missing, reported once
};

}  // namespace td
