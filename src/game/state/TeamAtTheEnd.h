#pragma once
// Who is on the team when the twenty days are over: the people the HR manager hired, in the
// order they joined. The ending shows their figures in the office and names them in its
// credits. This is the one place that answers the question; everything the ending shows of
// the team comes from here.
#include <string_view>
#include <vector>

namespace td {

class Store;

struct TeamMember {
    std::string_view person;      // the figure's name in the ending scene ("jack")
    std::string_view creditText;  // the game text naming them and their team in the credits
};

// For now the story's own cast (docs/story.md): the candidates each hiring day hires unless
// the player chooses otherwise. Where the saved game records who was hired on each hiring
// day, this is where those choices are read.
std::vector<TeamMember> teamAtTheEnd(const Store* store);

}  // namespace td
