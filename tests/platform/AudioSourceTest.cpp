// Audio sources: only a running source (enabled, on a live object) starts sound; stopping
// its object or itself stops what it plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "support/World.h"

namespace td::test {
namespace {

// Writes down what reaches the sound card.
class RecordingAudio final : public AudioDevice {
public:
    void play(const void*, const std::string& clip, bool, float) override {
        calls.push_back("play " + clip), on = true;
    }
    void stop(const void*) override { calls.push_back("stop"), on = false; }
    // A one-shot leaves `on` alone, so `isPlaying` answers only for sound begun with `play` and
    // not yet stopped.
    void playOneShot(const void*, const std::string& clip, float) override { calls.push_back("oneshot " + clip); }
    bool isPlaying(const void*) const override { return on; }
    std::vector<std::string> calls;
    bool on = false;
};

// A world with the shipped clips whose sound card is `device`.
struct AudioWorld : World {
    // The engine keeps a plain pointer to the device, so the device must outlive this world; the
    // destructor clears the pointer while the engine still exists.
    explicit AudioWorld(AudioDevice& device) : World(withShippedData()) { engine.setAudioDevice(&device); }
    ~AudioWorld() { engine.setAudioDevice(nullptr); }
    static EngineConfig withShippedData() {
        EngineConfig config;
        config.dataDir = TD_SOURCE_DATA_DIR;
        return config;
    }
    // Both the object and its component are taken for granted: the path must name an object that
    // has an AudioSource.
    AudioSource& source(const std::string& path) { return *obj(path).get<AudioSource>(); }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        // `rfind` with position 0 can match only at the start of the text, which makes this a
        // prefix test.
        for (const auto& e : events("log"))
            if (e.get("text").rfind("warning: AudioSource", 0) == 0) out.push_back(e.get("text"));
        return out;
    }
};

class AudioSources : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it; swapping the two would leave the
    // engine with a dangling device.
    RecordingAudio device;
    AudioWorld world{device};
    AudioWorld* w = &world;
};

struct QuietCase {
    const char* name;
    const char* scene;
    const char* path;
};

TEST(AudioSourceQuiet, ASourceThatIsNotRunningStartsNoSound) {
    // One case for each reason a source is not running: its own object is off, a parent is off, or
    // the component itself is disabled.
    const QuietCase cases[] = {
        {"ObjectInactive", "object s { active false; comp AudioSource { clip door } }", "s"},
        {"ParentInactive", "object p { active false; object s { comp AudioSource { clip door } } }", "p/s"},
        {"SourceDisabled", "object s { comp AudioSource { enabled false; clip door } }", "s"},
    };
    for (const auto& c : cases) {
        RecordingAudio device;
        AudioWorld w(device);
        w.load(c.scene);
        AudioSource& s = w.source(c.path);
        s.play();
        s.playOneShot(Clip{{"button"}});
        EXPECT_TRUE(device.calls.empty()) << c.name << ": " << device.calls.front();
        EXPECT_FALSE(s.isPlaying()) << c.name;
        EXPECT_TRUE(w.events("audio", "play").empty()) << c.name << ": no play is recorded";
        // Two requests were refused, `play` and `playOneShot`, yet one warning is expected. The
        // check is fatal because the next line reads element 0.
        ASSERT_EQ(w.warnings().size(), 1u) << c.name << ": said once per source";
        EXPECT_NE(w.warnings()[0].find(c.path), std::string::npos) << w.warnings()[0];
    }
}

TEST_F(AudioSources, ARunningSourcePlaysAndStopsWithItsObject) {
    w->load("object p { object s { comp AudioSource { clip door; loop true } } }");
    AudioSource& s = w->source("p/s");
    s.play();
    s.playOneShot(Clip{{"button"}});
    EXPECT_EQ(device.calls, (std::vector<std::string>{"play door", "oneshot button"}));
    EXPECT_TRUE(s.isPlaying());

    w->obj("p").setActive(false);  // the parent hides it: the sound ends with it
    EXPECT_EQ(device.calls.back(), "stop");
    EXPECT_FALSE(s.isPlaying());
    // Cleared here so that the last check also shows that reactivating the parent restarts nothing
    // by itself: the single `play door` comes from the explicit call.
    device.calls.clear();
    s.play();
    EXPECT_TRUE(device.calls.empty()) << "a play meant for the hidden object starts nothing";

    w->obj("p").setActive(true);  // shown again, it plays when asked
    s.play();
    EXPECT_EQ(device.calls, (std::vector<std::string>{"play door"}));
}

TEST_F(AudioSources, PlayOnAwakeStartsWhenTheObjectFirstBecomesLive) {
    // The object is loaded inactive, so the automatic start has to wait for activation instead of
    // being refused with a warning or lost.
    w->load("object s { active false; comp AudioSource { clip door; playOnAwake true } }");
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(w->warnings().empty()) << "nothing was asked of it yet";
    w->obj("s").setActive(true);
    EXPECT_EQ(device.calls, (std::vector<std::string>{"play door"}));
    EXPECT_TRUE(w->source("s").isPlaying());
}

}  // namespace
}  // namespace td::test
