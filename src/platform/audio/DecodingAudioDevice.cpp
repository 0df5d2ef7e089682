/*
 * Sits between callers and the mixer and holds back sounds whose samples have not come yet.
 * Playing looks the clip up, which requests it on first use, then hands it to the mixer or queues
 * it; an arrival drains that clip's queued sounds, and a failure discards them. Rendering advances
 * the frame count by which queued one-shots age. The maps and queues are changed without a lock,
 * so calls must not overlap.
 */
#include "platform/audio/DecodingAudioDevice.h"

#include <algorithm>
#include <utility>

#include "platform/audio/MixBus.h"

namespace td {

DecodingAudioDevice::DecodingAudioDevice(int sampleRate, int channels, Request request, MixSettings settings)
    : mixer_(sampleRate, channels, settings), request_(std::move(request)) {}

const DecodingAudioDevice::Clip& DecodingAudioDevice::lookUp(const std::string& clip) {
    auto [it, added] = clips_.try_emplace(clip);
    if (added) request_(clip);  // may answer at once (a name it refuses): look again
    return clips_.at(clip);
}

void DecodingAudioDevice::prefetch(const std::string& clip) { lookUp(clip); }

void DecodingAudioDevice::play(const void* source, const std::string& clip, bool loop, float volume) {
    // A source has at most one wait, so a clip it asked for earlier cannot start on it later.
    waiting_.erase(source);
    const Clip& found = lookUp(clip);
    if (found.state == ClipState::Ready) {
        mixer_.play(source, found.samples, mixBusOfClip(clip), loop, volume);
        return;
    }
    mixer_.stop(source);  // what the source played before ends now, as a play would end it
    if (found.state == ClipState::Asked) waiting_[source] = {clip, loop, volume};
}

void DecodingAudioDevice::stop(const void* source) {
    waiting_.erase(source);
    mixer_.stop(source);
}

void DecodingAudioDevice::playOneShot(const void*, const std::string& clip, float volume) {
    const Clip& found = lookUp(clip);
    if (found.state == ClipState::Ready)
        mixer_.playOneShot(found.samples, mixBusOfClip(clip), volume);
    else if (found.state == ClipState::Asked)
        waitingShots_.push_back({clip, volume, mixedFrames_});
}

bool DecodingAudioDevice::isPlaying(const void* source) const {
    return waiting_.count(source) != 0 || mixer_.isPlaying(source);
}

void DecodingAudioDevice::arrived(const std::string& clip, Mixer::Samples samples) {
    if (!samples || samples->empty()) {
        missing(clip);
        return;
    }
    // Creates the entry if nobody asked yet, so samples delivered early spare a later request.
    Clip& entry = clips_[clip];
    entry.state = ClipState::Ready;
    entry.samples = samples;
    const MixBus bus = mixBusOfClip(clip);
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->second.clip != clip) {
            ++it;
            continue;
        }
        mixer_.play(it->first, samples, bus, it->second.loop, it->second.volume);
        it = waiting_.erase(it);
    }
    // Counted in frames: at 48000 Hz this is 12000, so a shot asked for at frame 1000 still plays
    // at 13000 but not at 13001.
    const auto patience = static_cast<std::uint64_t>(kOneShotPatience * mixer_.sampleRate());
    std::erase_if(waitingShots_, [&](const WaitingShot& shot) {
        if (shot.clip != clip) return false;
        if (mixedFrames_ - shot.askedAt <= patience) mixer_.playOneShot(samples, bus, shot.volume);
        // Played or too late, the shot leaves the queue.
        return true;
    });
}

void DecodingAudioDevice::missing(const std::string& clip) {
    Clip& entry = clips_[clip];
    // The entry stays in the map, so lookUp does not ask again.
    entry.state = ClipState::Missing;
    entry.samples = nullptr;
    std::erase_if(waiting_, [&](const auto& w) { return w.second.clip == clip; });
    std::erase_if(waitingShots_, [&](const WaitingShot& shot) { return shot.clip == clip; });
}

void DecodingAudioDevice::render(float* out, std::size_t frames) {
    mixer_.render(out, frames);
    mixedFrames_ += frames;
}

}  // namespace td
