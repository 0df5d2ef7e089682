#pragma once
// The ending after day 20, as a timetable: the shots in the order they are shown, how long each
// stays, and the line it says. The ending's controller plays it (EndingControl.cpp), the ending
// scene holds one object per shot under the same names, and the tests hold every language's
// lines against the times here, so a line grown too long for its shot is a fault found before a
// player hears it cut off.
#include <array>
#include <cstddef>
#include <string_view>

namespace td::ending {

inline constexpr std::string_view kScene = "Ending";

struct Shot {
    std::string_view name;  // the shot's object in the ending scene: its camera and caption
    double seconds;         // game seconds it stays on screen
    std::string_view line;  // the game text it says (and its voice clip), "" for a card of credits
};

inline constexpr std::array<Shot, 6> kShots{{
    {"shotOffice", 6.0, "endingLine1"},  // the open office from above: the boss looks back
    {"shotTeam", 7.0, "endingLine2"},    // the people hired over the twenty days, together
    {"shotThanks", 7.0, "endingLine3"},  // the boss turns to the HR manager
    {"shotLast", 6.0, "endingLine4"},    // her last line
    {"creditsTeam", 8.0, ""},            // credits: the title and the team
    {"creditsThanks", 5.0, ""},          // credits: thank you for playing
}};

inline constexpr std::size_t kLines = 4;  // the shots with a line come first

// A spoken line is read at about the dialogue boxes' pace (20 characters a second, UTF-16
// units) and its voice is made to end within a second of that; it must be over, with a moment
// to spare, before its shot gives way to the next.
inline constexpr double kSecondsPerUnit = 0.05;
inline constexpr double kVoiceOverrun = 1.0;
inline constexpr double kPauseAfterALine = 0.5;
constexpr bool lineFitsItsShot(std::size_t utf16Units, const Shot& shot) {
    return static_cast<double>(utf16Units) * kSecondsPerUnit + kVoiceOverrun + kPauseAfterALine <= shot.seconds;
}

constexpr double totalSeconds() {
    double total = 0.0;
    for (const Shot& s : kShots) total += s.seconds;
    return total;
}

}  // namespace td::ending
