#include "app/runner/BotHiring.h"

#include <random>

#include "game/state/Hires.h"

namespace td {

BotHiring::BotHiring(std::uint64_t seed, std::vector<std::pair<int, std::string>> pins)
    : seed_(seed), pins_(std::move(pins)) {}

int BotHiring::candidatesPassed(int day) const {
    const hires::HiringDay* row = hires::hiringDay(day);
    if (!row) return 0;
    const std::vector<std::string_view> choices = hires::hireable(*row);
    for (const auto& [pinnedDay, name] : pins_)
        if (pinnedDay == day)
            for (std::size_t i = 0; i < choices.size(); ++i)
                if (choices[i] == name) return static_cast<int>(i);
    // The same draw for the same seed and day, however often the day is played.
    std::seed_seq mixed{static_cast<std::uint32_t>(seed_), static_cast<std::uint32_t>(seed_ >> 32),
                        static_cast<std::uint32_t>(day)};
    std::mt19937 draw(mixed);
    // The generator's numbers are the standard's own; a modulo keeps the pick the same with
    // every standard library.
    return static_cast<int>(draw() % choices.size());
}

}  // namespace td
