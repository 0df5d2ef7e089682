#include "app/desktop/SoundClips.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <iostream>
#include <vector>

namespace td {

Mixer::Samples SoundClips::get(const std::string& clip) {
    if (auto it = loaded_.find(clip); it != loaded_.end()) return it->second;
    Mixer::Samples samples;
    if (safeClipName(clip)) {
        for (const char* ext : {".ogg", ".wav"}) {
            const std::string path = dataDir_ + "/audio/" + clip + ext;
            if (!std::filesystem::exists(path)) continue;
            if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
                const auto* first = reinterpret_cast<const float*>(chunk->abuf);
                samples = std::make_shared<const std::vector<float>>(first, first + chunk->alen / sizeof(float));
                Mix_FreeChunk(chunk);
                break;
            }
        }
    }
    if (!samples)
        std::cerr << "twentydays: no sound clip '" << clip << "' under " << dataDir_ << "/audio (it stays silent)\n";
    loaded_[clip] = samples;
    return samples;
}

}  // namespace td
