// Voices follow the language of the texts: the sound card is asked for a line's clip from the
// chosen language's folder, and for nothing in a language without voices, never for another
// language's clip. The trace keeps the clip's name as the scene data gives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/runner/LanguageVoices.h"
#include "flow/GameRun.h"
#include "game/dialogue/WordIDs.h"
#include "platform/SceneBuilder.h"

namespace td::test {
namespace {

TEST(VoiceLanguage, AVoiceClipComesFromTheLanguagesFolderOrNotAtAll) {
    const VoicedLanguages voiced{"de", "en"};
    struct Case {
        const char* clip;
        const char* language;
        std::optional<std::string> asked;
    };
    const std::vector<Case> cases{
        {"voice/Level1convo1", "en", "voice/en/Level1convo1"},
        {"voice/level8jack2", "de", "voice/de/level8jack2"},
        {"voice/Level1convo1", "ja", std::nullopt},  // no voices in Japanese: silence, not English
        {"voice/Level1convo1", "", std::nullopt},
        {"door", "ja", "door"},  // effects and music are the same everywhere
        {"music_office", "de", "music_office"},
        {"voices/thing", "ja", "voices/thing"},  // only voice/ is speech
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipInLanguage(c.clip, c.language, voiced), c.asked) << c.clip << " in " << c.language;
}

// Writes down the clips that reach the sound card.
class ClipsAsked final : public AudioDevice {
public:
    void play(const void*, const std::string& clip, bool, float) override { clips.push_back(clip); }
    void stop(const void*) override {}
    void playOneShot(const void*, const std::string& clip, float) override { clips.push_back(clip); }
    bool isPlaying(const void*) const override { return false; }
    std::vector<std::string> clips;
};

// The languages the content tools speak (tools/make_voices.py); Japanese and Korean have none.
const std::set<std::string> kVoiced{"de", "en", "es", "fr", "it", "nl", "pt", "tr"};

TEST(VoiceLanguage, TheShippedVoicesAreTheLanguagesTheToolsSpeak) {
    const VoicedLanguages shipped = voicedLanguages(TD_SOURCE_DATA_DIR);
    EXPECT_EQ(std::set<std::string>(shipped.begin(), shipped.end()), kVoiced);
    EXPECT_FALSE(std::filesystem::exists(std::string(TD_SOURCE_DATA_DIR) + "/audio/voice/Level1convo1.ogg"))
        << "no voice clip belongs to no language";
}

// Every line the scenes voice has its clip in every voiced language.
TEST(VoiceLanguage, EveryVoicedLineIsSpokenInEveryVoicedLanguage) {
    namespace fs = std::filesystem;
    const fs::path data = TD_SOURCE_DATA_DIR;
    std::set<std::string> named;
    const std::regex clip(R"(voice/([A-Za-z0-9_]+))");
    for (const auto& entry : fs::directory_iterator(data / "scenes")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(text.begin(), text.end(), clip), end; m != end; ++m) named.insert((*m)[1]);
    }
    ASSERT_GE(named.size(), 60u) << "the voiced lines of days 1-10";
    for (const std::string& code : kVoiced)
        for (const std::string& name : named)
            EXPECT_TRUE(fs::exists(data / "audio" / "voice" / code / (name + ".ogg"))) << code << "/" << name;
}

// The scene data names a voice clip once; loading finds it in a language's folder and
// names a clip that no language has.
TEST(VoiceLanguage, ASceneNamesVoiceClipsThatSomeLanguageSpeaks) {
    EngineConfig config;
    config.dataDir = TD_SOURCE_DATA_DIR;
    struct Case {
        const char* clip;
        bool loads;
    };
    for (const Case& c : {Case{"voice/Level1convo1", true}, Case{"voice/NoSuchLine", false},
                          Case{"voice/en/Level1convo1", false}, Case{"door", true}}) {
        Engine engine(config);
        std::vector<SceneError> errors;
        const bool ok =
            engine.loadSceneText("Test", std::string("object s { comp AudioSource { clip ") + c.clip + " } }", &errors);
        EXPECT_EQ(ok, c.loads) << c.clip;
        if (!c.loads) {
            ASSERT_FALSE(errors.empty()) << c.clip;
            EXPECT_NE(errors[0].message.find(std::string("'") + c.clip + "'"), std::string::npos) << errors[0].message;
        }
    }
}

// Day 1 in each of the ten languages, from the saved language as a player who chose it.
TEST(VoiceLanguage, DayOneSpeaksTheLanguageOfItsTextsOrIsSilent) {
    for (std::size_t index = 0; index < kLanguages.size(); ++index) {
        const std::string code(kLanguages[index].fileCode);
        GameRun run({"--start", "GamePlay", "--day", "1", "--bot", "--seed", "7", "--until",
                     "step:LevelCompleteFunction", "--pref", "languageset=" + std::to_string(index)});
        ASSERT_TRUE(run.ok()) << code;
        ClipsAsked card;
        run.runner().setAudioDevice(&card);
        while (!run.runner().finished() && run.engine().clock().realTime < 300.0) run.runner().frame(1.0 / 60.0);
        run.runner().setAudioDevice(nullptr);

        std::vector<std::string> voices;
        for (const std::string& clip : card.clips)
            if (clip.starts_with("voice/")) voices.push_back(clip);
        if (kVoiced.contains(code)) {
            ASSERT_GE(voices.size(), 10u) << code << ": the day's lines are spoken";
            for (const std::string& clip : voices) {
                EXPECT_TRUE(clip.starts_with("voice/" + code + "/")) << code << ": " << clip;
                EXPECT_TRUE(std::filesystem::exists(std::string(TD_SOURCE_DATA_DIR) + "/audio/" + clip + ".ogg"))
                    << code << ": " << clip;
            }
        } else {
            EXPECT_TRUE(voices.empty()) << code << ": no voice under these texts, yet " << voices.front();
            EXPECT_FALSE(card.clips.empty()) << code << ": the music and effects still play";
        }
        // The trace names the clip as the scene data does, the same in every language.
        bool sawLine = false;
        for (const auto& e : run.events("audio"))
            if (e.get("clip") == "voice/Level1convo1") sawLine = true;
        EXPECT_TRUE(sawLine) << code;
    }
}

}  // namespace
}  // namespace td::test
