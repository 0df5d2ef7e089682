#pragma once
// Sound through the sound card: the game's own mixer (platform/audio/Mixer.h: group gains,
// music lowered under voices, the output limiter) renders every buffer SDL2_mixer asks for,
// from the clips SoundClips decodes. Sources call in from the game's thread, the card from
// its own: a lock keeps them apart.
#include <mutex>
#include <optional>
#include <string>

#include "app/desktop/SoundClips.h"
#include "platform/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace td {

class SdlAudioDevice final : public AudioDevice {
public:
    // The mix runs at the clips' own rate, in mono like them; SDL converts to the card's.
    static constexpr int kMixRate = 22050;
    static constexpr int kMixChannels = 1;

    explicit SdlAudioDevice(std::string dataDir) : clips_(std::move(dataDir)) {}
    ~SdlAudioDevice() override;
    // Opens the sound card; false with `error` when there is none (the game then runs silent).
    bool open(std::string& error);

    void play(const void* source, const std::string& clip, bool loop, float volume) override;
    void stop(const void* source) override;
    void playOneShot(const void* source, const std::string& clip, float volume) override;
    bool isPlaying(const void* source) const override;

    // The decoded clips (only while open).
    SoundClips& clips() { return clips_; }

private:
    static void fill(void* self, unsigned char* stream, int bytes);

    SoundClips clips_;
    std::optional<Mixer> mixer_;
    mutable std::mutex lock_;
};

}  // namespace td
