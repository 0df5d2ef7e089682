// `twentydays --check` for the player's hires (game/state/Hires.h): where the gameplay scene
// dresses someone as a story's hire, it has the materials of every look a hire in their place
// can wear, and every language with voices has a clip of every
// spoken line made for a hire, since a day that shows a hire plays that line's own clip. (Each
// text made for a hire is a game text, so the texts check finds a language that lacks one.)
#include <filesystem>
#include <functional>
#include <set>

#include "app/runner/GameScenes.h"
#include "app/runner/LanguageVoices.h"
#include "game/dialogue/TextTyperGeneric.h"
#include "game/state/Hires.h"
#include "platform/AudioSource.h"
#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace td {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVoiceFolder = "voice/";

// Every recast a saved game can bring about, all hires of one day at a time over the story's.
std::vector<hires::Recast> everyRecast() {
    std::vector<hires::Recast> out;
    for (const hires::HiringDay& row : hires::hiringDays())
        for (std::string_view hire : hires::hireable(row)) out.push_back(hires::recastOfHire(row, hire));
    return out;
}

void addClip(std::set<std::string>& clips, const Clip& clip) {
    if (clip.name.starts_with(kVoiceFolder)) clips.insert(clip.name.substr(kVoiceFolder.size()));
}

// The lines whose voice clips the scenes' dialogue boxes play.
std::set<std::string> spokenLines(const std::vector<GameObject*>& roots) {
    std::set<std::string> lines;
    std::function<void(const GameObject&)> visit = [&](const GameObject& obj) {
        if (auto* box = obj.get<TextTyperGeneric>()) {
            if (auto* voice = obj.get<AudioSource>()) addClip(lines, voice->clip);
            for (const Clip& clip : box->nextTxtsClip) addClip(lines, clip);
        }
        for (const auto& child : obj.children()) visit(*child);
    };
    for (const GameObject* root : roots) visit(*root);
    return lines;
}

void checkHires(const std::string& dataDir, std::vector<std::string>& faults) {
    const std::vector<hires::Recast> recasts = everyRecast();
    const VoicedLanguages voiced = voicedLanguages(dataDir);
    std::set<std::string> reported;
    visitGameScenes(dataDir, [&](const std::string& fileName, const std::vector<GameObject*>& roots) {
        if (fileName != "GamePlay.scene" || roots.empty()) return;
        Engine& engine = roots.front()->engine();
        const std::set<std::string> spoken = spokenLines(roots);
        for (const hires::Recast& recast : recasts) {
            for (const auto& [story, shown] : recast.looks) {
                if (!engine.findMaterial(story[0])) continue;  // nobody wears the story's hire's clothes
                for (std::string_view material : shown)
                    if (!engine.findMaterial(material) && reported.insert(std::string(material)).second)
                        faults.push_back("scenes/" + fileName + ": no material " + std::string(material) +
                                         " for the look of a hire in " + std::string(story[0]) + "'s place");
            }
            for (const auto& [line, variant] : recast.texts) {
                if (!spoken.contains(line)) continue;
                for (const std::string& code : voiced) {
                    const fs::path clip = fs::path(dataDir) / "audio" / "voice" / code / (variant + ".ogg");
                    if (!fs::exists(clip) && reported.insert(clip.string()).second)
                        faults.push_back(clip.string() + ": no voice clip of " + variant + ", which a hire says for " +
                                         line);
                }
            }
        }
    });
}

}  // namespace

TD_DATA_CHECK(hires, "hires", checkHires);

}  // namespace td
