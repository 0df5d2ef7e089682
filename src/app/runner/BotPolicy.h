#pragma once
// What the autoplay player may touch and what it wants most: a table of the steps a button's
// click calls. A person who came to play goes forward and leaves the rest alone.
#include <string_view>

namespace td {

class Button;

// Steps the player never touches unless a script says so: pause, home, restart, rating and
// outward links, exit, skipping and fast-forward, and screens that do not move the game on.
bool botMustNotTap(std::string_view step);
// Among several buttons a person could touch, the one that moves the game on wins: a lower
// number is preferred; steps not in the table come after those in it.
int botPreference(std::string_view step);
// A hiring day's hire, and its call of the next candidate where both are offered together: a
// player who means to hire someone else calls the next one in.
bool hiresTheCandidate(std::string_view step);
bool callsTheNextCandidate(std::string_view step);
// The step a button's click calls first ("" for none).
std::string_view firstStep(const Button& button);

}  // namespace td
