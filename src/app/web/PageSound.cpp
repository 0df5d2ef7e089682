#include "app/web/PageSound.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "platform/audio/ClipNames.h"

// PageSound.js, the page's side.
extern "C" {
void tdSoundOpen(const char* dataDir, int rate, int channels, int bufferFrames);
int tdSoundPump(double lead);
void tdSoundDecode(const char* clip);
void tdSoundClose();
}

namespace td {

namespace {

PageSound* current = nullptr;  // the one the page's audio node pulls

}  // namespace

PageSound::PageSound(std::string dataDir)
    : dataDir_(std::move(dataDir)), device_(kRate, kChannels, [this](const std::string& clip) { ask(clip); }) {
    current = this;
    tdSoundOpen(dataDir_.c_str(), kRate, kChannels, kBufferFrames);
    // Music and effects are few and small: decoded now, they are there when first played.
    // Voices are many, and spoken in one language: each is decoded when its line comes.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_ + "/audio", ec)) {
        const std::filesystem::path& file = entry.path();
        if (entry.is_regular_file(ec) && (file.extension() == ".ogg" || file.extension() == ".wav"))
            device_.prefetch(file.stem().string());
    }
}

PageSound::~PageSound() {
    tdSoundClose();
    current = nullptr;
}

void PageSound::ask(const std::string& clip) {
    if (!safeClipName(clip)) {
        missing(clip, "not a name below " + dataDir_ + "/audio");
        return;
    }
    tdSoundDecode(clip.c_str());
}

void PageSound::frame(double seconds) {
    if (listening_) {
        unheard_ = 0.0;
        tdSoundPump(kLeadSeconds);  // a script processor node pulls for itself: then nothing
        return;
    }
    unheard_ += seconds * kRate;
    while (unheard_ >= 1.0) {
        const int frames = static_cast<int>(std::min<double>(unheard_, kBufferFrames));
        pull(frames);
        unheard_ -= frames;
    }
}

float* PageSound::pull(int frames) {
    buffer_.resize(static_cast<std::size_t>(std::max(frames, 0)) * kChannels);
    device_.render(buffer_.data(), buffer_.size() / kChannels);
    return buffer_.data();
}

void PageSound::decoded(const std::string& clip, const float* samples, int count) {
    device_.arrived(clip, std::make_shared<const std::vector<float>>(samples, samples + std::max(count, 0)));
}

void PageSound::missing(const std::string& clip, const std::string& why) {
    std::cerr << "twentydays: no sound clip '" << clip << "' under " << dataDir_ << "/audio (" << why
              << "; it stays silent)\n";
    device_.missing(clip);
}

}  // namespace td

// --- called by the page (PageSound.js) ----------------------------------------------------

extern "C" {

EMSCRIPTEN_KEEPALIVE float* td_sound_pull(int frames) { return td::current ? td::current->pull(frames) : nullptr; }

EMSCRIPTEN_KEEPALIVE void td_sound_listening(int on) {
    if (td::current) td::current->listening(on != 0);
}

EMSCRIPTEN_KEEPALIVE void td_sound_decoded(const char* clip, const float* samples, int count) {
    if (td::current) td::current->decoded(clip, samples, count);
}

EMSCRIPTEN_KEEPALIVE void td_sound_missing(const char* clip, const char* why) {
    if (td::current) td::current->missing(clip, why);
}
}
