// The voiced days' whole sound, mixed offline: the autoplay player plays each day, every call that
// reaches the sound card is played at its moment of the run into two mixers, a plain sum
// (every clip at its source's volume, as sound cards add them) and the game's mix (group
// gains, music lowered under voices, the output limiter), from the shipped clips decoded as
// the desktop decodes them. The plain sum clips; the game's mix never reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/desktop/SdlAudioDevice.h"
#include "flow/GameRun.h"

namespace td::test {
namespace {

constexpr int kRate = SdlAudioDevice::kMixRate;

// What came out of one mixer over the run.
struct MixFigures {
    std::size_t samples = 0;
    std::size_t clipped = 0;  // beyond full scale
    float peak = 0.0f;
    double sumOfSquares = 0.0;

    void add(const std::vector<float>& block) {
        for (float x : block) {
            const float a = std::fabs(x);
            clipped += a > 1.0f;
            peak = std::max(peak, a);
            sumOfSquares += static_cast<double>(x) * x;
        }
        samples += block.size();
    }
    double minutes() const { return static_cast<double>(samples) / kRate / 60.0; }
    double clippedPerMinute() const { return static_cast<double>(clipped) / minutes(); }
    double rms() const { return std::sqrt(sumOfSquares / static_cast<double>(std::max<std::size_t>(1, samples))); }
};

// A sound card that plays what the game asks of it into both mixers, each brought up to the
// run's real time first. It answers the game from the game's mix.
class OfflineCard final : public AudioDevice {
public:
    OfflineCard(Engine& engine, SoundClips& clips) : engine_(engine), clips_(clips) {}

    void play(const void* source, const std::string& clip, bool loop, float volume) override {
        catchUp();
        Mixer::Samples s = clips_.get(clip);
        for (Mixer* m : {&plain, &mix})
            if (s)
                m->play(source, s, mixBusOfClip(clip), loop, volume);
            else
                m->stop(source);
        if (s && mixBusOfClip(clip) == MixBus::Voice) ++voiceLines;
    }
    void stop(const void* source) override {
        catchUp();
        plain.stop(source), mix.stop(source);
    }
    void playOneShot(const void*, const std::string& clip, float volume) override {
        catchUp();
        if (Mixer::Samples s = clips_.get(clip))
            plain.playOneShot(s, mixBusOfClip(clip), volume), mix.playOneShot(s, mixBusOfClip(clip), volume);
    }
    bool isPlaying(const void* source) const override { return mix.isPlaying(source); }

    // Renders both mixers up to the run's real time now.
    void catchUp() {
        const auto until = static_cast<std::size_t>(std::llround(engine_.clock().realTime * kRate));
        while (rendered_ < until) {
            const std::size_t n = std::min<std::size_t>(512, until - rendered_);
            block_.resize(n);
            plain.render(block_.data(), n), plainFigures.add(block_);
            mix.render(block_.data(), n), mixFigures.add(block_);
            rendered_ += n;
            const float gain = mix.limiter().gain();
            lowestLimiterGain = std::min(lowestLimiterGain, gain);
            if (gain < 0.99f) limitedFrames += n;
        }
    }

    Mixer plain{kRate, 1, MixSettings::plainSum()};
    Mixer mix{kRate, 1};
    MixFigures plainFigures, mixFigures;
    int voiceLines = 0;
    float lowestLimiterGain = 1.0f;
    std::size_t limitedFrames = 0;  // at the ends of blocks where the limiter held the gain 1 % down or more

private:
    Engine& engine_;
    SoundClips& clips_;
    std::size_t rendered_ = 0;
    std::vector<float> block_;
};

// Plays `day` by the autoplay player to its level-complete panel into `card`.
void playDay(int day, OfflineCard& card, GameRun& run) {
    run.runner().setAudioDevice(&card);
    while (!run.runner().finished() && run.engine().clock().realTime < 600.0)
        run.runner().frame(1.0 / 60.0), card.catchUp();
    run.runner().setAudioDevice(nullptr);
    EXPECT_TRUE(run.runner().finished()) << "day " << day << " was played to its end";
}

// The voiced days, each from its start; day 1 is where the plain sum was heard to clip.
TEST(DaySound, TheMixOfTheVoicedDaysNeverClipsWhereThePlainSumDoes) {
    // The clips are decoded by SDL2_mixer as in the window; no sound card is needed for that.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice decoder(TD_SOURCE_DATA_DIR);
    std::string error;
    ASSERT_TRUE(decoder.open(error)) << error;

    for (int day = 1; day <= 10; ++day) {
        GameRun run({"--start", "GamePlay", "--day", std::to_string(day), "--bot", "--seed", "7", "--until",
                     "step:LevelCompleteFunction"});
        ASSERT_TRUE(run.ok());
        OfflineCard card(run.engine(), decoder.clips());
        playDay(day, card, run);

        const MixFigures& before = card.plainFigures;
        const MixFigures& after = card.mixFigures;
        std::printf(
            "day %d, %.1f s of sound, %d voice lines: plain sum %.0f clipped samples a minute (peak %.2f, rms "
            "%.4f); the game's mix %.0f (peak %.2f, rms %.4f; rms %.2f of the plain sum's); the limiter down "
            "1 %% or more for %.1f %% of the day, at least gain %.2f\n",
            day, before.minutes() * 60.0, card.voiceLines, before.clippedPerMinute(), before.peak, before.rms(),
            after.clippedPerMinute(), after.peak, after.rms(), after.rms() / before.rms(),
            100.0 * static_cast<double>(card.limitedFrames) / static_cast<double>(after.samples),
            card.lowestLimiterGain);
        if (day == 1) {
            EXPECT_GT(card.voiceLines, 10);
            EXPECT_GT(before.clipped, 0u) << "the day's sounds do meet beyond full scale when simply added";
        }
        EXPECT_EQ(after.clipped, 0u) << "day " << day;
        EXPECT_LE(after.peak, card.mix.limiter().settings().ceiling) << "day " << day;
        EXPECT_EQ(card.mix.limiter().hardClamps(), 0u) << "day " << day;
        EXPECT_GT(after.rms(), 0.4 * before.rms()) << "day " << day << ": brought under full scale, not made faint";
    }
}

}  // namespace
}  // namespace td::test
