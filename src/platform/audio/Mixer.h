#pragma once
// The game's mix, free of any sound card: the clips that play, each on its group's gain
// (MixBus.h), music lowered smoothly while anyone speaks, and a peak limiter on the sum, so
// the output never clips however many sounds meet. The desktop's sound card and the offline
// measurement of a day's sound both render through it; it runs wherever the clips come from.
//
// Sounds are owned by a source (an opaque pointer, as the engine's audio device has them):
// playing on a source replaces what it played, stopping it fades its sounds out within a
// few milliseconds. One-shots have no owner and play to their end.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/GainRamp.h"
#include "platform/audio/MixBus.h"
#include "platform/audio/PeakLimiter.h"

namespace td {

struct MixSettings {
    MixBusGains gains;
    float musicUnderVoice = 0.35f;  // the music's gain while a voice speaks (about -9 dB)
    double duckFallSeconds = 0.08;
    double duckRiseSeconds = 0.5;
    bool limit = true;
    LimiterSettings limiter;

    // Every clip at its source's volume, summed as it comes: what a plain mixer does.
    static MixSettings plainSum() {
        MixSettings s;
        s.gains = {1.0f, 1.0f, 1.0f};
        s.musicUnderVoice = 1.0f;
        s.limit = false;
        return s;
    }
};

class Mixer {
public:
    // A clip's samples: interleaved frames at the mixer's rate and number of channels.
    using Samples = std::shared_ptr<const std::vector<float>>;
    static constexpr std::size_t kMaxSounds = 32;  // more at once and the newest is dropped

    Mixer(int sampleRate, int channels, MixSettings settings = {});

    void play(const void* owner, Samples samples, MixBus bus, bool loop, float volume);
    void playOneShot(Samples samples, MixBus bus, float volume) {
        play(nullptr, std::move(samples), bus, false, volume);
    }
    void stop(const void* owner);
    bool isPlaying(const void* owner) const;

    // The next `frames` frames of the mix into `out` (interleaved).
    void render(float* out, std::size_t frames);

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    std::size_t sounding() const { return sounds_.size(); }
    float musicGain() const { return duck_.value(); }
    const PeakLimiter& limiter() const { return limiter_; }

private:
    struct Sound {
        const void* owner;
        Samples samples;
        MixBus bus;
        bool loop;
        float volume;
        std::size_t position = 0;  // in samples
        float fade = 1.0f;         // 1 until stopped, then down to 0
        bool stopping = false;
    };

    bool voiceSpeaking() const;
    void mixInto(Sound& sound, float* out, std::size_t frames, const float* musicGain);

    int rate_, channels_;
    MixSettings settings_;
    float fadeStep_;
    GainRamp duck_;
    PeakLimiter limiter_;
    std::vector<Sound> sounds_;
    std::vector<float> musicGain_;  // per frame of the block being rendered
};

}  // namespace td
