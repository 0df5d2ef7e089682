#pragma once
// Where voice clips live. The scene data names a line's clip once, "voice/NAME"; its
// recordings are audio/voice/CODE/NAME.ogg, one folder per language that has voices, and the
// front-ends play the one of the language the texts are shown in.
#include <string>
#include <string_view>

namespace td {

inline constexpr std::string_view kVoiceClipPrefix = "voice/";

inline bool isVoiceClip(std::string_view clip) { return clip.starts_with(kVoiceClipPrefix); }

// "voice/NAME" in the folder of `language`: "voice/CODE/NAME".
inline std::string voiceClipIn(std::string_view clip, std::string_view language) {
    std::string out(kVoiceClipPrefix);
    out.append(language).append("/").append(clip.substr(kVoiceClipPrefix.size()));
    return out;
}

}  // namespace td
