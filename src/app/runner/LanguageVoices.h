#pragma once
// Voices in the language the player reads (where voice clips live: platform/audio/VoiceClips.h).
// The sound card is asked for a line's clip in the current language and, when that language
// has no voices, for nothing: a line is never spoken in another language than the one on the
// screen.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/AudioDevice.h"

namespace td {

class Engine;

using VoicedLanguages = std::set<std::string, std::less<>>;

// The clip to play for `clip` while the text is in the language `code`: a voice clip from that
// language's folder, or none when the language has no voices; any other clip as it is.
std::optional<std::string> clipInLanguage(std::string_view clip, std::string_view code, const VoicedLanguages& voiced);

// The languages that have a folder of voices under DATA/audio/voice.
VoicedLanguages voicedLanguages(const std::string& dataDir);

// Stands between the engine and the sound card, putting each voice clip into the language
// the texts are shown in.
class LanguageVoices final : public AudioDevice {
public:
    LanguageVoices(AudioDevice& card, Engine& engine);

    void play(const void* source, const std::string& clip, bool loop, float volume) override;
    void stop(const void* source) override { card_.stop(source); }
    void playOneShot(const void* source, const std::string& clip, float volume) override;
    bool isPlaying(const void* source) const override { return card_.isPlaying(source); }

private:
    // The file code of the language the texts are shown in now.
    std::string currentLanguage() const;

    AudioDevice& card_;
    Engine& engine_;
    VoicedLanguages voiced_;
};

}  // namespace td
