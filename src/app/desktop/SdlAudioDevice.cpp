#include "app/desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

namespace td {

namespace {

constexpr int kChannels = 32;

// A clip name is a path below data/audio: letters, digits, '_', '-', '.', and '/' between
// parts, never "..".
bool safeClipName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/' || c == ' ';
    });
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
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
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    owners_.assign(kChannels, nullptr);
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (safeClipName(clip)) {
        for (const char* ext : {".ogg", ".wav"}) {
            const std::string path = dataDir_ + "/audio/" + clip + ext;
            if (std::filesystem::exists(path) && (c = Mix_LoadWAV(path.c_str()))) break;
        }
    }
    if (!c) std::cerr << "twentydays: no sound clip '" << clip << "' under " << dataDir_ << "/audio (it stays silent)\n";
    chunks_[clip] = c;
    return c;
}

int SdlAudioDevice::channelOf(const void* source) const {
    for (std::size_t ch = 0; ch < owners_.size(); ++ch)
        if (owners_[ch] == source && Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    return -1;
}

void SdlAudioDevice::start(const void* owner, Mix_Chunk* c, int loops, float volume) {
    const int ch = Mix_PlayChannel(-1, c, loops);
    if (ch < 0 || ch >= static_cast<int>(owners_.size())) return;  // every channel busy: this sound is dropped
    owners_[static_cast<std::size_t>(ch)] = owner;
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioDevice::play(const void* source, const std::string& clip, bool loop, float volume) {
    if (!open_) return;
    stop(source);
    if (Mix_Chunk* c = chunk(clip)) start(source, c, loop ? -1 : 0, volume);
}

void SdlAudioDevice::stop(const void* source) {
    if (!open_) return;
    for (int ch = channelOf(source); ch >= 0; ch = channelOf(source)) {
        Mix_HaltChannel(ch);
        owners_[static_cast<std::size_t>(ch)] = nullptr;
    }
}

void SdlAudioDevice::playOneShot(const void*, const std::string& clip, float volume) {
    if (!open_) return;
    // One-shots belong to nobody: stopping the source leaves them to finish, as they should.
    if (Mix_Chunk* c = chunk(clip)) start(nullptr, c, 0, volume);
}

bool SdlAudioDevice::isPlaying(const void* source) const { return open_ && channelOf(source) >= 0; }

}  // namespace td
