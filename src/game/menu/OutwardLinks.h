#pragma once
// The outward addresses of the game (store page, privacy policy, the maker's other games):
// build settings in data/settings.json under "links". Reading is tolerant: a missing file or
// entry leaves that address empty, and an empty or non-https address is never opened.
#include <string>
#include <string_view>

namespace td {

class Engine;

struct OutwardLinks {
    std::string store;
    std::string privacy;
    std::string moregames;
};

// Reads the "links" object of the settings file; `problem` says what was wrong ("" when
// nothing was). The addresses themselves are never put into messages.
OutwardLinks readOutwardLinks(const std::string& settingsPath, std::string& problem);

// An address the game may hand to the platform's opener: https, with a host, no spaces or
// control characters.
bool isOpenableAddress(std::string_view address);

}  // namespace td
