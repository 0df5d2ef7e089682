#include "platform/AudioSource.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(AudioSource) {
    cls.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume);
}

void AudioSource::setClip(const Clip& c) {
    clip = c;
    engine().trace().event("audio").str("obj", object().name()).str("op", "clip").str("clip", c.name);
}

void AudioSource::play() {
    engine().trace().event("audio").str("obj", object().name()).str("op", "play").str("clip", clip.name);
    playing_ = true;
    if (!clip.empty()) engine().audio().play(this, clip.name, loop, volume);
}

void AudioSource::stop() {
    engine().trace().event("audio").str("obj", object().name()).str("op", "stop").str("clip", clip.name);
    playing_ = false;
    engine().audio().stop(this);
}

void AudioSource::playOneShot(const Clip& c) {
    engine().trace().event("audio").str("obj", object().name()).str("op", "oneshot").str("clip", c.name);
    if (!c.empty()) engine().audio().playOneShot(this, c.name, volume);
}

bool AudioSource::isPlaying() const { return playing_ && (loop || engine().audio().isPlaying(this) || clip.empty()); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    if (playing_) {
        playing_ = false;
        engine().audio().stop(this);
    }
}

}  // namespace td
