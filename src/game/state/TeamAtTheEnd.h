#pragma once
// Who is on the team when the twenty days are over: the people the HR manager hired, in the
// order they joined. The ending shows their figures in the office and names them in its
// credits. This is the one place that answers the question; everything the ending shows of
// the team comes from here, and it reads the hires as the days do (state/Hires.h).
#include <string>
#include <string_view>
#include <vector>

namespace td {

class Store;

struct TeamMember {
    std::string_view person;  // the candidate's id and the figure's name in the ending scene ("oliver")
    std::string creditText;   // the game text naming them and their team in the credits ("creditOliver")
};

// Each hiring day's hires as saved (hires::hiresOfDay: the story's hire where nothing valid is
// saved, and on day 6 the boss's second too), by the order of the days.
std::vector<TeamMember> teamAtTheEnd(const Store* store);

// Everyone some saved game puts on the team, day by day in the order of the interviews: the
// ending scene has a figure for each and every language a credit line.
std::vector<std::string_view> everyoneWhoCanBeOnTheTeam();

// The credit line of a candidate: "credit" and the id with a capital ("creditOliver").
std::string creditTextOf(std::string_view person);
// The credit lines of everyone who can be on the team.
std::vector<std::string> creditTexts();

}  // namespace td
