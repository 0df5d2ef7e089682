#include "app/desktop/SoundClips.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/ReadFile.h"
#include "platform/audio/WavChunks.h"

namespace td {

Mixer::Samples decodeClip(const std::string& bytes) {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in) return nullptr;
    // Closed here, not by SDL2_mixer: for some bytes it is not a sound of (six found by
    // fuzzing) it returns without closing what it was asked to.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(in, 0);
    SDL_RWclose(in);
    if (!chunk) return nullptr;
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    auto samples = std::make_shared<const std::vector<float>>(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return samples;
}

Mixer::Samples SoundClips::get(const std::string& clip) {
    if (auto it = loaded_.find(clip); it != loaded_.end()) return it->second;
    Mixer::Samples samples;
    std::string fault;  // why a clip that is there could not be had
    if (safeClipName(clip)) {
        for (const char* ext : {".ogg", ".wav"}) {
            const std::string path = dataDir_ + "/audio/" + clip + ext;
            if (std::error_code ec; !std::filesystem::exists(path, ec)) continue;
            // Read as every other file of the data is (a FIFO or a folder named like a clip
            // is said, never waited on), then decoded from memory.
            std::string bytes;
            if (!readRegularFile(path, kMaxSoundFileBytes, bytes, fault)) continue;
            if (const std::string chunks = wavChunkFault(bytes); !chunks.empty()) {
                fault = path + ": " + chunks;
                continue;
            }
            if ((samples = decodeClip(bytes)) && !samples->empty()) break;
            fault = path + (samples ? std::string(": decodes to no sound at all")
                                    : ": not a sound SDL2_mixer decodes (" + std::string(Mix_GetError()) + ")");
            samples = nullptr;
        }
    }
    if (!samples && !fault.empty())
        std::cerr << "twentydays: " << fault << " (the clip '" << clip << "' stays silent)\n";
    else if (!samples)
        std::cerr << "twentydays: no sound clip '" << clip << "' under " << dataDir_ << "/audio (it stays silent)\n";
    loaded_[clip] = samples;
    return samples;
}

}  // namespace td
