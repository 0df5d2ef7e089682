// The mix: each group at its gain, the music lowered smoothly while a voice speaks and raised
// again after it, sources that replace and stop their sounds without a click, and a sum that
// stays under the limiter's ceiling however many sounds meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace td::test {
namespace {

constexpr int kRate = 1000;  // a slow rate keeps the frame arithmetic readable

// A constant clip makes the output readable as a gain: any change in the mixed samples comes from
// the mixer and not from the sound.
Mixer::Samples constant(float value, double seconds) {
    return std::make_shared<const std::vector<float>>(static_cast<std::size_t>(seconds * kRate), value);
}

// Mixes `seconds` and returns the samples (mono).
std::vector<float> render(Mixer& mixer, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    // Mixes in blocks of 64 frames with a shorter last one: 500 frames are seven blocks and a rest
    // of 52. The offset counts samples, which equal frames only because the callers' mixers are
    // mono.
    for (std::size_t at = 0; at < out.size(); at += 64)
        mixer.render(out.data() + at, std::min<std::size_t>(64, out.size() - at));
    return out;
}

// The limiter delays the signal and may lower it, so tests that expect exact levels at exact
// frames switch it off.
MixSettings withoutLimiter() {
    MixSettings s;
    s.limit = false;
    return s;
}

TEST(Mixer, EachGroupPlaysAtItsGain) {
    struct Case {
        MixBus bus;
        float volume;
    };
    const MixSettings settings = withoutLimiter();
    for (const Case& c : {Case{MixBus::Music, 1.0f}, Case{MixBus::Effects, 0.5f}, Case{MixBus::Voice, 0.8f}}) {
        // A fresh mixer for each case keeps the groups apart; a voice left over from another case
        // would lower the music.
        Mixer mixer(kRate, 1, settings);
        int owner = 0;
        mixer.play(&owner, constant(0.5f, 1.0), c.bus, true, c.volume);
        const std::vector<float> out = render(mixer, 0.5);
        // The last sample is read, half a second in, when the level has settled. For the effects
        // that is 0.5 * 0.5, a quarter of the group's gain.
        EXPECT_FLOAT_EQ(out.back(), 0.5f * c.volume * settings.gains.of(c.bus)) << static_cast<int>(c.bus);
    }
    EXPECT_LT(settings.gains.music, settings.gains.effects);
    EXPECT_LE(settings.gains.effects, settings.gains.voice);
}

// The group decides more than the gain: a clip that counts as speech also lowers the music while
// it plays.
TEST(Mixer, ClipsBelongToTheirGroupByName) {
    EXPECT_EQ(mixBusOfClip("voice/en/Level1convo1"), MixBus::Voice);
    EXPECT_EQ(mixBusOfClip("music_office"), MixBus::Music);
    EXPECT_EQ(mixBusOfClip("door"), MixBus::Effects);
    EXPECT_EQ(mixBusOfClip("voices"), MixBus::Effects) << "only what lies under voice/ is speech";
}

// Music alone at full gain; a voice starts at 1 s and ends at 2 s.
TEST(Mixer, MusicGoesDownSmoothlyUnderAVoiceAndBackAfterIt) {
    const MixSettings settings = withoutLimiter();
    Mixer mixer(kRate, 1, settings);
    int music = 0, speaker = 0;
    mixer.play(&music, constant(0.4f, 10.0), MixBus::Music, true, 1.0f);
    std::vector<float> gains;
    auto follow = [&](double seconds) {
        // Rendering a single frame at a time records the gain after every frame, so gains[i]
        // belongs to frame i, which is also millisecond i.
        for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
            float sample = 0.0f;
            mixer.render(&sample, 1);
            gains.push_back(mixer.musicGain());
        }
    };
    follow(1.0);
    // The voice is a second of pure zeros: the music gives way because a voice clip is playing,
    // not because it is loud. It covers frames 1000 to 1999.
    mixer.play(&speaker, constant(0.0f, 1.0), MixBus::Voice, false, 1.0f);
    follow(1.0);
    EXPECT_FALSE(mixer.isPlaying(&speaker)) << "the voice's clip is over";
    follow(3.0);

    EXPECT_FLOAT_EQ(gains[999], 1.0f) << "nobody speaks: the music as it is";
    EXPECT_NEAR(gains[1999], settings.musicUnderVoice, 0.01f) << "under the voice";
    // Six frames into the voice the gain has barely moved.
    EXPECT_GT(gains[1005], 0.9f * gains[999]) << "not a step down";
    EXPECT_NEAR(gains.back(), 1.0f, 0.01f) << "back up after the voice";
    // About 50 frames after the voice has ended the music is still below half.
    EXPECT_LT(gains[2050], 0.5f) << "and back up gradually";
    float biggestStep = 0.0f;
    for (std::size_t i = 1; i < gains.size(); ++i)
        biggestStep = std::max(biggestStep, std::fabs(gains[i] - gains[i - 1]));
    // At less than 0.02 a frame, a change of 0.5 takes more than 25 frames, in either direction.
    EXPECT_LT(biggestStep, 0.02f);
}

TEST(Mixer, ASourceReplacesItsSoundAndStopsItWithoutAClick) {
    Mixer mixer(kRate, 1, withoutLimiter());
    int source = 0;
    mixer.play(&source, constant(0.5f, 5.0), MixBus::Effects, true, 1.0f);
    mixer.play(&source, constant(0.25f, 5.0), MixBus::Effects, true, 1.0f);
    std::vector<float> out = render(mixer, 0.5);
    // If both sounds were still mixed, the level would be 0.75 times the gain instead of 0.25.
    EXPECT_FLOAT_EQ(out.back(), 0.25f * MixBusGains{}.effects) << "the second play replaced the first";
    EXPECT_TRUE(mixer.isPlaying(&source));

    mixer.stop(&source);
    // The source is free as soon as stop returns, while its sound is still fading; isPlaying and
    // the output disagree for that short time on purpose.
    EXPECT_FALSE(mixer.isPlaying(&source)) << "stopped at once, as far as the game can tell";
    out = render(mixer, 0.1);
    EXPECT_GT(out.front(), 0.0f) << "it fades out";
    float biggestStep = 0.0f;
    for (std::size_t i = 1; i < out.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(out[i] - out[i - 1]));
    EXPECT_LT(biggestStep, 0.02f);
    // The fade must reach exactly zero within the 100 frames rendered, and the finished sound must
    // then leave the mixer's list.
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_EQ(mixer.sounding(), 0u);
}

TEST(Mixer, AOneShotPlaysToItsEndAndOnTopOfTheSource) {
    Mixer mixer(kRate, 1, withoutLimiter());
    int source = 0;
    mixer.play(&source, constant(0.1f, 5.0), MixBus::Effects, true, 1.0f);
    mixer.playOneShot(constant(0.2f, 0.3), MixBus::Effects, 1.0f);
    // A one-shot has no owner either, so a null source must not be taken to mean the one-shots: it
    // has to sound on at frame 100.
    mixer.stop(nullptr);  // nobody's: no effect
    const std::vector<float> out = render(mixer, 1.0);
    const float g = MixBusGains{}.effects;
    // The one-shot lasts 300 frames: at frame 100 both sounds add up to 0.1 + 0.2, at frame 500
    // only the looping 0.1 is left.
    EXPECT_FLOAT_EQ(out[100], 0.3f * g);
    EXPECT_FLOAT_EQ(out[500], 0.1f * g);
    EXPECT_EQ(mixer.sounding(), 1u) << "the one-shot is gone once played";
    EXPECT_TRUE(mixer.isPlaying(&source));
}

// Everything at once at full scale, in stereo: the limited mix stays under the ceiling; the
// plain sum would not.
TEST(Mixer, ManySoundsAtOnceStayUnderTheCeiling) {
    Mixer limited(kRate, 2), plain(kRate, 2, MixSettings::plainSum());
    // The addresses of the elements identify the sources, so the vector gets its full size here
    // and must not grow afterwards.
    std::vector<int> owners(12);
    for (std::size_t i = 0; i < owners.size(); ++i) {
        auto tone = std::make_shared<std::vector<float>>();
        for (int f = 0; f < 3 * kRate; ++f) {
            const float v = static_cast<float>(std::sin(0.05 * (static_cast<double>(i) + 1.0) * f));
            // Samples are interleaved, left then right, with the right channel inverted; each
            // sound has its own pitch.
            tone->push_back(v), tone->push_back(-v);
        }
        // Spreads the twelve sounds evenly, four to a group.
        const MixBus bus = i % 3 == 0 ? MixBus::Music : i % 3 == 1 ? MixBus::Effects : MixBus::Voice;
        limited.play(&owners[i], tone, bus, true, 1.0f);
        plain.play(&owners[i], tone, bus, true, 1.0f);
    }
    std::vector<float> a(2 * 2000), b(2 * 2000);
    // The count is in frames, so 2000 frames fill the 4000 samples of the buffer.
    limited.render(a.data(), 2000);
    plain.render(b.data(), 2000);
    auto peak = [](const std::vector<float>& v) {
        float p = 0.0f;
        for (float x : v) p = std::max(p, std::fabs(x));
        return p;
    };
    // Proves that the input is loud enough for the limiter to have work to do; otherwise the check
    // of the ceiling would say little.
    EXPECT_GT(peak(b), 2.0f);
    EXPECT_LE(peak(a), limited.limiter().settings().ceiling);
    // No sample had to be cut: the limiter's gain alone held the peaks down.
    EXPECT_EQ(limited.limiter().hardClamps(), 0u);
}

}  // namespace
}  // namespace td::test
