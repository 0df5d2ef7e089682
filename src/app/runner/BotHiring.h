#pragma once
// Whom the autoplay player hires on a hiring day: the candidate `--hire DAY=NAME` names, or
// one drawn from the seed among those who can be hired that day. The draw has a generator of
// its own, so the rest of the player's timing is the same whoever it hires.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace td {

class BotHiring {
public:
    BotHiring(std::uint64_t seed, std::vector<std::pair<int, std::string>> pins);

    // How many of the candidates who could be hired that day the player calls past before
    // hiring (0: the first one it may hire); 0 on a day without a hire.
    int candidatesPassed(int day) const;

private:
    std::uint64_t seed_;
    std::vector<std::pair<int, std::string>> pins_;
};

}  // namespace td
