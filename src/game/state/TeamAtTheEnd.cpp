#include "game/state/TeamAtTheEnd.h"

#include <algorithm>
#include <cctype>

#include "game/state/Hires.h"

namespace td {

namespace {

// Who day `row` can bring: the story's hire (what a missing or bad saved value reads as), each
// candidate who can be hired, and on day 6 the boss's second for each of them.
bool canJoinOn(const hires::HiringDay& row, std::string_view id) {
    if (id == row.storyHire || (row.keepsASecond() && id == row.storySecond)) return true;
    for (std::string_view hire : hires::hireable(row))
        if (id == hire || id == hires::secondFor(row, hire)) return true;
    return false;
}

}  // namespace

std::vector<TeamMember> teamAtTheEnd(const Store* store) {
    std::vector<TeamMember> team;
    for (const hires::HiringDay& row : hires::hiringDays())
        for (std::string_view person : hires::hiresOfDay(store, row.day))
            team.push_back({person, creditTextOf(person)});
    return team;
}

std::vector<std::string_view> everyoneWhoCanBeOnTheTeam() {
    std::vector<std::string_view> everyone;
    for (const hires::HiringDay& row : hires::hiringDays())
        for (std::string_view id : row.interviewed)
            if (!id.empty() && canJoinOn(row, id) && std::find(everyone.begin(), everyone.end(), id) == everyone.end())
                everyone.push_back(id);
    return everyone;
}

std::string creditTextOf(std::string_view person) {
    std::string name = "credit" + std::string(person);
    const std::size_t first = std::string_view("credit").size();
    if (name.size() > first) name[first] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[first])));
    return name;
}

std::vector<std::string> creditTexts() {
    std::vector<std::string> texts;
    for (std::string_view person : everyoneWhoCanBeOnTheTeam()) texts.push_back(creditTextOf(person));
    return texts;
}

}  // namespace td
