#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace td {

// Plays a clip through the engine's audio device (silent when headless).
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
    bool playing_ = false;
};

}  // namespace td
