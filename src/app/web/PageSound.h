#pragma once
// The page's sound: the game's own mixer (DecodingAudioDevice on platform/audio/Mixer.h), fed
// with the clips the browser decodes; after each frame the page mixes a little ahead of what
// its audio worklet plays (PageSound.js). Browsers let a page sound only after a tap or a key, and the page stops its
// sound while the tab is hidden: while no one listens the mix goes on in step with the game's
// frames and is thrown away, so that what plays when the first tap comes is where it would be.
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/audio/DecodingAudioDevice.h"

namespace td {

class PageSound {
public:
    // The mixer's format, the one the desktop's clips are decoded to: the browser resamples
    // the clips to it and the output from it.
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 1;
    static constexpr int kBufferFrames = 2048;  // about 93 ms a pull (the script processor's)
    // How far ahead of the output the worklet's queue is kept: a frame this long does not make
    // the sound skip, and a sound starts this much after its frame.
    static constexpr double kLeadSeconds = 0.15;

    explicit PageSound(std::string dataDir);
    ~PageSound();
    PageSound(const PageSound&) = delete;
    PageSound& operator=(const PageSound&) = delete;

    AudioDevice& device() { return device_; }
    // After each game frame of `seconds`: with no one listening, that much of the mix goes.
    void frame(double seconds);

    // What the page says (PageSound.cpp's exported functions).
    float* pull(int frames);
    void listening(bool on) { listening_ = on; }
    void decoded(const std::string& clip, const float* samples, int count);
    void missing(const std::string& clip, const std::string& why);

private:
    void ask(const std::string& clip);

    std::string dataDir_;
    DecodingAudioDevice device_;
    std::vector<float> buffer_;
    bool listening_ = false;
    double unheard_ = 0.0;  // frames of the mix owed to the game's time while no one listens
};

}  // namespace td
