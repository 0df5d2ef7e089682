// The game's mix against a plain sum of the same sounds: group gains, the music lowered under
// a voice and the output limiter, over a busy moment of a day (music, a voice, typing, two
// walkers' steps, a door; eight sounds), rendered in the sound card's blocks. The two are
// timed in turn, block by block, so the ratio holds while the machine's speed drifts.
//
//     build/release/bench/td_bench_mixer
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace td {
namespace {

constexpr int kRate = 22050;
constexpr std::size_t kBlock = 512;

Mixer::Samples tone(double hz, double seconds, float level) {
    auto out = std::make_shared<std::vector<float>>(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out->size(); ++i)
        (*out)[i] = level * static_cast<float>(std::sin(6.283185307179586 * hz * static_cast<double>(i) / kRate));
    return out;
}

void busyMoment(Mixer& m, const std::vector<int>& owners) {
    m.play(&owners[0], tone(110.0, 36.0, 0.8f), MixBus::Music, true, 1.0f);
    m.play(&owners[1], tone(220.0, 3.0, 0.9f), MixBus::Voice, true, 1.0f);
    m.play(&owners[2], tone(2000.0, 1.2, 0.5f), MixBus::Effects, true, 1.0f);
    m.play(&owners[3], tone(90.0, 1.0, 0.6f), MixBus::Effects, true, 1.0f);
    m.play(&owners[4], tone(95.0, 1.0, 0.6f), MixBus::Effects, true, 1.0f);
    m.play(&owners[5], tone(520.0, 1.2, 0.7f), MixBus::Effects, true, 1.0f);
    m.play(&owners[6], tone(330.0, 3.2, 0.5f), MixBus::Effects, true, 1.0f);
    m.play(&owners[7], tone(440.0, 0.1, 0.5f), MixBus::Effects, true, 1.0f);
}

void BM_GameMixAgainstPlainSum(benchmark::State& state) {
    const std::vector<int> owners(8);
    Mixer plain(kRate, 1, MixSettings::plainSum()), mix(kRate, 1);
    busyMoment(plain, owners);
    busyMoment(mix, owners);
    std::vector<float> out(kBlock);
    std::vector<double> ratios;
    double plainSeconds = 0.0, mixSeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto a = Clock::now();
        plain.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        const auto b = Clock::now();
        mix.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        const auto c = Clock::now();
        const double p = std::chrono::duration<double>(b - a).count(), g = std::chrono::duration<double>(c - b).count();
        plainSeconds += p, mixSeconds += g;
        if (p > 0.0) ratios.push_back(g / p);
    }
    std::sort(ratios.begin(), ratios.end());
    const double blocks = static_cast<double>(state.iterations());
    const double soundSeconds = blocks * kBlock / kRate;
    state.counters["mix_over_plain_median"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    state.counters["mix_over_plain_total"] = mixSeconds / plainSeconds;
    // The share of one core the game's mix takes to keep up with the sound card.
    state.counters["mix_core_share"] = mixSeconds / soundSeconds;
}
BENCHMARK(BM_GameMixAgainstPlainSum)->MinTime(2.0);

}  // namespace
}  // namespace td

BENCHMARK_MAIN();
