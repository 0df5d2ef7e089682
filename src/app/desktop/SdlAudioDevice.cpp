#include "app/desktop/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace td {

SdlAudioDevice::~SdlAudioDevice() {
    if (!mixer_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: SDL converts the mix to whatever the card takes, and the clips are
    // decoded to exactly the mixer's format.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_F32SYS, kMixChannels, 512, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_.emplace(kMixRate, kMixChannels);
    Mix_HookMusic(&SdlAudioDevice::fill, this);
    return true;
}

void SdlAudioDevice::fill(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    const std::lock_guard hold(device.lock_);
    device.mixer_->render(reinterpret_cast<float*>(stream),
                          static_cast<std::size_t>(bytes) / sizeof(float) / kMixChannels);
}

void SdlAudioDevice::play(const void* source, const std::string& clip, bool loop, float volume) {
    if (!mixer_) return;
    Mixer::Samples samples = clips_.get(clip);  // decoded outside the lock
    const std::lock_guard hold(lock_);
    if (samples)
        mixer_->play(source, std::move(samples), mixBusOfClip(clip), loop, volume);
    else
        mixer_->stop(source);
}

void SdlAudioDevice::stop(const void* source) {
    if (!mixer_) return;
    const std::lock_guard hold(lock_);
    mixer_->stop(source);
}

void SdlAudioDevice::playOneShot(const void*, const std::string& clip, float volume) {
    if (!mixer_) return;
    // One-shots belong to nobody: stopping the source leaves them to finish, as they should.
    Mixer::Samples samples = clips_.get(clip);
    const std::lock_guard hold(lock_);
    if (samples) mixer_->playOneShot(std::move(samples), mixBusOfClip(clip), volume);
}

bool SdlAudioDevice::isPlaying(const void* source) const {
    if (!mixer_) return false;
    const std::lock_guard hold(lock_);
    return mixer_->isPlaying(source);
}

}  // namespace td
