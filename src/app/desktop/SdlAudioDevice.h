#pragma once
// Sound through SDL2_mixer: each clip (data/audio/NAME.ogg or .wav; voices are
// "voice/NAME") is decoded once; every audio source gets a mixer channel of its own while it
// plays, music loops on its channel, one-shots take any free channel.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace td {

class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    ~SdlAudioDevice() override;
    // Opens the sound card; false with `error` when there is none (the game then runs silent).
    bool open(std::string& error);

    void play(const void* source, const std::string& clip, bool loop, float volume) override;
    void stop(const void* source) override;
    void playOneShot(const void* source, const std::string& clip, float volume) override;
    bool isPlaying(const void* source) const override;

private:
    Mix_Chunk* chunk(const std::string& clip);
    int channelOf(const void* source) const;
    void start(const void* owner, Mix_Chunk* c, int loops, float volume);

    std::string dataDir_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, reported once
    std::vector<const void*> owners_;           // per channel: the source playing on it
};

}  // namespace td
