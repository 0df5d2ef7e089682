#pragma once
// An audio device on the game's mixer (Mixer.h) for a front-end whose clips are decoded
// elsewhere and arrive a moment after they are asked for (the browser decodes them outside the
// game's frame). Each clip is asked for once, on its first use or before it (prefetch). Until
// it arrives a sound waits for it, counting as playing, and then starts from its beginning,
// unless its source stopped or played something else meanwhile. A one-shot waits at most
// kOneShotPatience of the mix: a click heard late is worse than none. A clip that never comes
// (missing, or not decodable) stays silent.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace td {

class DecodingAudioDevice final : public AudioDevice {
public:
    using Request = std::function<void(const std::string& clip)>;
    static constexpr double kOneShotPatience = 0.25;  // seconds

    DecodingAudioDevice(int sampleRate, int channels, Request request, MixSettings settings = {});

    void play(const void* source, const std::string& clip, bool loop, float volume) override;
    void stop(const void* source) override;
    void playOneShot(const void* source, const std::string& clip, float volume) override;
    bool isPlaying(const void* source) const override;

    // Asks for a clip before anything plays it.
    void prefetch(const std::string& clip);
    // The answers to a request: the clip's samples (interleaved at the mixer's rate and number
    // of channels), or none.
    void arrived(const std::string& clip, Mixer::Samples samples);
    void missing(const std::string& clip);

    // The next `frames` frames of the mix (interleaved).
    void render(float* out, std::size_t frames);
    const Mixer& mixer() const { return mixer_; }

private:
    enum class ClipState { Asked, Ready, Missing };
    struct Clip {
        ClipState state = ClipState::Asked;
        Mixer::Samples samples;
    };
    struct Waiting {
        std::string clip;
        bool loop;
        float volume;
    };
    struct WaitingShot {
        std::string clip;
        float volume;
        std::uint64_t askedAt;  // frames mixed by then
    };

    // The clip's entry, asked for when it is new.
    const Clip& lookUp(const std::string& clip);

    Mixer mixer_;
    Request request_;
    std::map<std::string, Clip> clips_;
    std::map<const void*, Waiting> waiting_;
    std::vector<WaitingShot> waitingShots_;
    std::uint64_t mixedFrames_ = 0;
};

}  // namespace td
