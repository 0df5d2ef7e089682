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

// A source that is not running (disabled, or its object not live) starts no sound: a play
// meant for a hidden object would otherwise go on with nothing left to stop it.
bool AudioSource::mayStart() {
    if (running()) return true;
    engine().warnOnce(this, "AudioSource on " + object().path() + " is not running: it starts no sound");
    return false;
}

void AudioSource::play() {
    if (!mayStart()) return;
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
    if (!mayStart()) return;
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
