/*
 * Turns a requested clip into the one for the shown language before passing it to the sound card.
 * The language is asked for at each play, so a change takes effect with the next clip, while the
 * set of voiced languages is read once at construction.
 */
#include "app/runner/LanguageVoices.h"

#include <filesystem>

#include "app/runner/ShownLanguage.h"
#include "platform/Engine.h"
#include "platform/audio/VoiceClips.h"

namespace td {

std::optional<std::string> clipInLanguage(std::string_view clip, std::string_view code, const VoicedLanguages& voiced) {
    if (!isVoiceClip(clip)) return std::string(clip);
    // Nothing here means silence, which the callers must tell apart from a clip name.
    if (voiced.find(code) == voiced.end()) return std::nullopt;
    return voiceClipIn(clip, code);
}

VoicedLanguages voicedLanguages(const std::string& dataDir) {
    VoicedLanguages out;
    std::error_code ec;
    // Without the voice folder the set stays empty, and every voice clip is then silent.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/audio/voice", ec))
        if (entry.is_directory(ec)) out.insert(entry.path().filename().string());
    return out;
}

LanguageVoices::LanguageVoices(AudioDevice& card, Engine& engine)
    : card_(card), engine_(engine), voiced_(voicedLanguages(engine.dataDir())) {}

std::string LanguageVoices::currentLanguage() const { return shownLanguage(engine_); }

void LanguageVoices::play(const void* source, const std::string& clip, bool loop, float volume) {
    if (auto inLanguage = clipInLanguage(clip, currentLanguage(), voiced_))
        card_.play(source, *inLanguage, loop, volume);
    else
        card_.stop(source);  // what the source played before ends, as a play would end it
}

// Unlike play, a missing voice stops nothing here.
void LanguageVoices::playOneShot(const void* source, const std::string& clip, float volume) {
    if (auto inLanguage = clipInLanguage(clip, currentLanguage(), voiced_))
        card_.playOneShot(source, *inLanguage, volume);
}

}  // namespace td
