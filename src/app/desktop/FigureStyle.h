#pragma once
// What a person wears and how their hair is cut. A figure's clothes material says who they
// are: the boss's suit, the HR manager's blazer, a candidate's material of their own, the
// staff's clothes; the cast below gives each known one a style. Everyone else (the office's
// coworkers) dresses as staff, their hair picked by their name so it stays the same every run.
#include <string_view>

namespace td {

enum class Outfit {
    Suit,    // dark suit, white shirt and a tie: the boss
    Blazer,  // blazer over a white blouse, a badge: the HR manager
    Shirt,   // a collared shirt, long sleeves, no badge: a candidate
    Casual,  // a jumper or shirt with short sleeves and a badge: the staff
};

enum class Hair { Short, Parted, Curly, Receding, Long, Ponytail, Bun };
inline constexpr int kHairStyleCount = 7;

struct FigureStyle {
    Outfit outfit = Outfit::Casual;
    Hair hair = Hair::Short;
    bool slight = false;  // a narrower build
};

// The style for a figure whose first material is `clothes` and whose object is `name`.
FigureStyle figureStyleFor(std::string_view clothes, std::string_view name);

}  // namespace td
