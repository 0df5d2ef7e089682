#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace td {

// Plays a clip through the engine's audio device (silent when headless). Only a running source
// (enabled, on a live object) starts sound; disabling it or its object stops its sound.
class AudioSource final : public Component {
public:
    Clip clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;

    void setClip(const Clip& c);
    void play();
    void stop();
    void playOneShot(const Clip& c);
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    bool mayStart();
    bool playing_ = false;
};

}  // namespace td
