#pragma once
#include <string>

namespace td {

// Where audio sources send their sound. Headless runs use the silent device; the desktop
// front-end plays through the sound card.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const void* source, const std::string& clip, bool loop, float volume) = 0;
    virtual void stop(const void* source) = 0;
    virtual void playOneShot(const void* source, const std::string& clip, float volume) = 0;
    virtual bool isPlaying(const void* source) const = 0;
};

class SilentAudioDevice final : public AudioDevice {
public:
    void play(const void*, const std::string&, bool, float) override {}
    void stop(const void*) override {}
    void playOneShot(const void*, const std::string&, float) override {}
    bool isPlaying(const void*) const override { return false; }
};

}  // namespace td
