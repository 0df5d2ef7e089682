#pragma once
// Who the player hired, and what that changes later: one row per hiring day (the candidates
// in the order the boss interviews them, who may be hired, the story's own hire, the lines
// that name the hire) over one table of the candidates (name plate, look at work, day 8's
// introduction). Everything that shows a hire on a later day asks here: the day's recast
// (level/CastTheDay), the data check, the autoplay player, the ending.
//
// A hire is saved under the day's key (`hiredOnDay4` = "oliver"); a key never written, or one
// naming someone who cannot be hired that day, reads as the story's hire, so a day played
// straight from the level selection meets the story's cast.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state/SavedKeys.h"

namespace td::hires {

enum class Gender { Woman, Man };

struct Candidate {
    std::string_view id;        // the saved value and the suffix of the lines made for them
    std::string_view nameText;  // the game text of their name (the name plate of their lines)
    Gender gender;
    // At work from the day they start: clothes, skin and hair (materials of the gameplay
    // scene); skin and hair are those of their interview.
    std::array<std::string_view, 3> look;
    // Day 8: what they tell about themselves after the first line of their introduction (the
    // first line names them and their place among the newcomers, so it belongs to the line of
    // their slot); empty for those day 8 does not introduce.
    std::array<std::string_view, 3> introduction;
};

struct HiringDay {
    int day;
    saved::TextKey key;
    // In the order the boss interviews them (days 2 and 14 interview two).
    std::array<std::string_view, 4> interviewed;
    int firstHireable;  // the first candidate can only be sent away
    std::string_view storyHire;
    // Day 6: the boss keeps one more ("They were both too good to let go!"): the candidate
    // interviewed right after the player's hire, after the last one the first. The story's is
    // the one after the story's hire. Empty on the other days.
    std::string_view storySecond;
    // The texts that name the hire (or, second list, the boss's second): each has a variant
    // `NAME_<candidate id>` for every other candidate who can take that place.
    std::span<const std::string_view> linesOfTheHire;
    std::span<const std::string_view> linesOfTheSecond;

    bool keepsASecond() const { return !storySecond.empty(); }
};

std::span<const Candidate> candidates();
std::span<const HiringDay> hiringDays();
const Candidate* candidate(std::string_view id);
const HiringDay* hiringDay(int day);  // null on a day without a hire

// Who may be hired that day, in the order of the interviews.
std::vector<std::string_view> hireable(const HiringDay& day);
// The boss's second on day 6 for a given hire; "" on the other days.
std::string_view secondFor(const HiringDay& day, std::string_view hire);

// The hire of day `day` as saved (the story's hire where nothing valid is saved), "" on a day
// without a hire.
std::string_view hiredOn(const Store* store, int day);
// Everyone who starts after day `day`'s hire: the hire, and on day 6 the boss's second too.
// Empty on a day without a hire. What an ending reads to name the team.
std::vector<std::string_view> hiresOfDay(const Store* store, int day);
// Saves the hire of the candidate interviewed `interviewIndex`-th (from 0) on `day`.
void recordHire(Store* store, int day, int interviewIndex);

// The name of the variant of `line` for candidate `id`.
std::string variantName(std::string_view line, std::string_view id);

// What a day shows differently because of the hires before it: texts to show by another
// name (lines, name plates, introductions) and looks to give the people who started.
struct Recast {
    std::vector<std::pair<std::string, std::string>> texts;  // story's name -> shown name
    std::vector<std::pair<std::array<std::string_view, 3>, std::array<std::string_view, 3>>> looks;
    bool empty() const { return texts.empty() && looks.empty(); }
    // The name to show for `name`; `name` itself when nothing replaces it (letter case as given).
    const std::string& textFor(const std::string& name) const;
};
Recast recastFor(const Store* store, int day);
// What one hire on its day changes, the other days keeping the story's hires.
Recast recastOfHire(const HiringDay& day, std::string_view hire);

// Every text name a recast can show that the story itself does not: each variant line, and
// the names and introductions of those who can be hired. Every language has each of them
// (`twentydays --check`).
std::vector<std::string> textsOfTheHires();

}  // namespace td::hires
