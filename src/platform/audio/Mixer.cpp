/*
 * Sums the playing clips into blocks of interleaved floats. Starting and stopping only edit a
 * shared list of sounds; rendering moves each one's position and fade forward, drops those that
 * are done and limits the sum. A stopped sound stays listed, without an owner, until its fade
 * ends.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace td {

namespace {
constexpr double kStopFadeSeconds = 0.01;  // a stopped sound fades out rather than clicks
}

// The fade step is held to 1 at most: at 48000 Hz the fade takes 480 frames, so each takes off
// 1/480.
Mixer::Mixer(int sampleRate, int channels, MixSettings settings)
    : rate_(sampleRate),
      channels_(std::max(1, channels)),
      settings_(settings),
      fadeStep_(static_cast<float>(1.0 / std::max(1.0, kStopFadeSeconds * sampleRate))),
      duck_(sampleRate, settings.duckFallSeconds, settings.duckRiseSeconds),
      limiter_(sampleRate, channels_, settings.limiter) {}

void Mixer::play(const void* owner, Samples samples, MixBus bus, bool loop, float volume) {
    // Comes before the checks below, so an empty clip still silences what the source was playing.
    if (owner) stop(owner);
    if (!samples || samples->size() < static_cast<std::size_t>(channels_)) return;
    if (sounds_.size() >= kMaxSounds)  // make room from sounds already on their way out
        std::erase_if(sounds_, [](const Sound& s) { return s.stopping; });
    if (sounds_.size() >= kMaxSounds) return;
    sounds_.push_back(Sound{owner, std::move(samples), bus, loop, std::clamp(volume, 0.0f, 1.0f)});
}

void Mixer::stop(const void* owner) {
    if (!owner) return;
    // Clearing the owner makes isPlaying false at once and keeps the fading tail apart from the
    // source's next sound.
    for (Sound& s : sounds_)
        if (s.owner == owner) s.stopping = true, s.owner = nullptr;
}

bool Mixer::isPlaying(const void* owner) const {
    return owner && std::any_of(sounds_.begin(), sounds_.end(), [&](const Sound& s) { return s.owner == owner; });
}

bool Mixer::voiceSpeaking() const {
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [](const Sound& s) { return s.bus == MixBus::Voice && !s.stopping; });
}

void Mixer::mixInto(Sound& sound, float* out, std::size_t frames, const float* musicGain) {
    const std::vector<float>& data = *sound.samples;
    const auto ch = static_cast<std::size_t>(channels_);
    const float gain = sound.volume * settings_.gains.of(sound.bus);
    for (std::size_t f = 0; f < frames; ++f) {
        // A partial frame at the end is skipped. play refuses clips shorter than one frame, so
        // reading after the wrap to 0 stays in range.
        if (sound.position + ch > data.size()) {
            if (!sound.loop) break;
            sound.position = 0;
        }
        if (sound.stopping && (sound.fade -= fadeStep_) <= 0.0f) break;
        const float g = gain * sound.fade * (sound.bus == MixBus::Music ? musicGain[f] : 1.0f);
        for (std::size_t c = 0; c < ch; ++c) out[f * ch + c] += data[sound.position + c] * g;
        sound.position += ch;
    }
}

void Mixer::render(float* out, std::size_t frames) {
    std::fill(out, out + frames * static_cast<std::size_t>(channels_), 0.0f);
    duck_.setTarget(voiceSpeaking() ? settings_.musicUnderVoice : 1.0f);
    musicGain_.resize(frames);
    // Stepped once per frame whether or not music plays, so all music sounds in the block share
    // one curve.
    for (float& g : musicGain_) g = duck_.next();
    for (Sound& s : sounds_) mixInto(s, out, frames, musicGain_.data());
    const auto ch = static_cast<std::size_t>(channels_);
    std::erase_if(sounds_, [ch](const Sound& s) {
        return (s.stopping && s.fade <= 0.0f) || (!s.loop && s.position + ch > s.samples->size());
    });
    // Runs even when no sound is left, because the limiter still holds delayed frames to let out.
    if (settings_.limit) limiter_.process(out, frames);
}

}  // namespace td
