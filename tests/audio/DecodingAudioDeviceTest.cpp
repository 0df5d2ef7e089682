// The mixer's device for clips decoded elsewhere (the browser's): a sound waits for its clip
// and starts from its beginning when it comes, unless its source moved on meanwhile; a one-shot
// waits only a moment; each clip is asked for once, and one that never comes stays silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/DecodingAudioDevice.h"

namespace td::test {
namespace {

// At 1000 frames a second one mono sample lasts a millisecond, so render(0.1) returns 100 samples
// and index 99 is the last of them.
constexpr int kRate = 1000;

// With unit gains a rendered sample can be compared directly with the clip's own value times the
// play volume.
MixSettings plain() { return MixSettings::plainSum(); }  // gains of 1, no ducking, no limiter

// A clip whose samples say where they are: 1, 2, 3 ... (scaled down), so a start is visible.
Mixer::Samples ramp(std::size_t n) {
    std::vector<float> v(n);
    // Counting from 1 keeps the first sample from being zero, so the start of the clip differs
    // from silence. ramp(500) runs from 0.0001 to 0.05.
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<float>(i + 1) / 10000.0f;
    return std::make_shared<const std::vector<float>>(std::move(v));
}

// The request callback holds this fixture's address and writes to asked, so asked is declared
// before the device: it is built first and destroyed last. A fixture must not be copied or moved
// while its device is in use.
struct Fixture {
    std::vector<std::string> asked;
    DecodingAudioDevice device{kRate, 1, [this](const std::string& clip) { asked.push_back(clip); }, plain()};

    std::vector<float> render(double seconds) {
        std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
        device.render(out.data(), out.size());
        return out;
    }
};

bool silent(const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
}

TEST(DecodingAudioDevice, ASoundWaitsForItsClipAndStartsFromItsBeginning) {
    Fixture f;
    int source = 0;
    f.device.play(&source, "door", false, 1.0f);
    EXPECT_EQ(f.asked, std::vector<std::string>{"door"});
    EXPECT_TRUE(f.device.isPlaying(&source)) << "a sound waiting for its clip is playing, as the game sees it";
    // These 100 frames go by before the clip arrives. They must not count as played, or the first
    // sample checked below would be the clip's 101st.
    EXPECT_TRUE(silent(f.render(0.1)));
    f.device.arrived("door", ramp(500));
    const std::vector<float> out = f.render(0.1);
    EXPECT_FLOAT_EQ(out[0], 1.0f / 10000.0f) << "the first sample is the clip's first";
    EXPECT_FLOAT_EQ(out[99], 100.0f / 10000.0f);
    // 100 frames are already played, so 400 more use up all 500, and the sound, which does not
    // loop, releases its source.
    f.render(0.4);  // to the clip's end
    EXPECT_FALSE(f.device.isPlaying(&source));
    f.device.play(&source, "door", false, 1.0f);
    EXPECT_EQ(f.asked.size(), 1u) << "a clip is asked for once";
    EXPECT_FLOAT_EQ(f.render(0.1)[0], 1.0f / 10000.0f) << "once there, a clip plays at once";
}

TEST(DecodingAudioDevice, ASourceThatMovedOnMeanwhileHearsNothingOfTheLateClip) {
    struct Case {
        // Runs between the request for the music and its arrival. The lambdas capture nothing, so
        // they convert to plain function pointers.
        const char* what;
        void (*meanwhile)(DecodingAudioDevice&, const void* source);
    };
    const Case cases[] = {
        {"stopped", [](DecodingAudioDevice& d, const void* s) { d.stop(s); }},
        {"played a clip that is there",
         [](DecodingAudioDevice& d, const void* s) {
             // This clip arrives without having been asked for, so the play that follows finds it
             // there and the source is no longer waiting for the music.
             d.arrived("button", std::make_shared<const std::vector<float>>(1000, 0.25f));
             d.play(s, "button", true, 1.0f);
         }},
        {"played a clip that is missing",
         [](DecodingAudioDevice& d, const void* s) {
             // The newer wish replaces the older one even though it comes to nothing: its failure
             // must not bring back the wait for the music.
             d.play(s, "nothing", false, 1.0f);
             d.missing("nothing");
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        int source = 0;
        f.device.play(&source, "music_office", true, 1.0f);
        c.meanwhile(f.device, &source);
        // The late clip is a constant 0.5 and the button a constant 0.25, so a sample at 0.5 shows
        // that the abandoned sound started after all.
        f.device.arrived("music_office", std::make_shared<const std::vector<float>>(1000, 0.5f));
        const std::vector<float> out = f.render(0.2);
        EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](float x) { return std::abs(x - 0.5f) < 1e-6f; })) << c.what;
    }
}

TEST(DecodingAudioDevice, AClipThatNeverComesStaysSilentAndIsNotAskedForAgain) {
    Fixture f;
    int source = 0;
    f.device.play(&source, "voice/en/Level1convo1", false, 1.0f);
    f.device.missing("voice/en/Level1convo1");
    EXPECT_FALSE(f.device.isPlaying(&source));
    // The answer "missing" is remembered for both ways of playing: neither call may add a second
    // entry to asked.
    f.device.play(&source, "voice/en/Level1convo1", false, 1.0f);
    f.device.playOneShot(&source, "voice/en/Level1convo1", 1.0f);
    EXPECT_FALSE(f.device.isPlaying(&source));
    EXPECT_TRUE(silent(f.render(0.2)));
    EXPECT_EQ(f.asked.size(), 1u);
    // An arrival with no samples is handled like a missing clip. The play below asks for a loop,
    // which would have nothing to repeat.
    f.device.arrived("typing", std::make_shared<const std::vector<float>>());
    f.device.play(&source, "typing", true, 1.0f);
    EXPECT_FALSE(f.device.isPlaying(&source)) << "a clip of no samples is none";
}

TEST(DecodingAudioDevice, AOneShotWaitsOnlyAMoment) {
    struct Case {
        double wait;
        bool heard;
    };
    // The limit lies somewhere between 0.2 and 0.3 seconds; the cases on either side leave its
    // exact value open. A wait of 0.0 renders no frames at all.
    for (const Case c : {Case{0.0, true}, Case{0.2, true}, Case{0.3, false}, Case{2.0, false}}) {
        Fixture f;
        int source = 0;
        f.device.playOneShot(&source, "button", 1.0f);
        EXPECT_FALSE(f.device.isPlaying(&source)) << "a one-shot belongs to no source";
        // The wait is measured in rendered frames, not by the clock: 0.3 seconds means 300 frames
        // mixed before the clip arrives.
        f.render(c.wait);
        f.device.arrived("button", std::make_shared<const std::vector<float>>(100, 0.5f));
        EXPECT_EQ(f.render(0.05)[0] == 0.5f, c.heard) << "after " << c.wait << " s";
    }
}

TEST(DecodingAudioDevice, APrefetchedClipPlaysWithoutWaiting) {
    Fixture f;
    f.device.prefetch("clapping");
    f.device.prefetch("clapping");
    EXPECT_EQ(f.asked, std::vector<std::string>{"clapping"});
    f.device.arrived("clapping", std::make_shared<const std::vector<float>>(100, 0.5f));
    int source = 0;
    // The clip holds 0.5 and is played at volume 0.5, hence the 0.25 expected below.
    f.device.play(&source, "clapping", false, 0.5f);
    EXPECT_FLOAT_EQ(f.render(0.01)[0], 0.25f);
}

}  // namespace
}  // namespace td::test
