#pragma once
// The three groups the game's sounds are mixed in, each with its own gain: music under
// everything, effects (buttons, doors, steps, typing, applause) above it, voices on top.
#include <string_view>

#include "platform/audio/VoiceClips.h"

namespace td {

enum class MixBus { Music, Effects, Voice };

// Which group a clip belongs to, by its name below data/audio: "voice/..." is speech,
// "music..." a music loop, anything else an effect.
inline MixBus mixBusOfClip(std::string_view clip) {
    if (isVoiceClip(clip)) return MixBus::Voice;
    if (clip.starts_with("music")) return MixBus::Music;
    return MixBus::Effects;
}

struct MixBusGains {
    float music = 0.45f;
    float effects = 0.7f;
    float voice = 1.0f;

    float of(MixBus bus) const { return bus == MixBus::Music ? music : bus == MixBus::Voice ? voice : effects; }
};

}  // namespace td
