#include "app/desktop/FigureStyle.h"

#include <array>
#include <functional>
#include <string>

namespace td {

namespace {

struct CastMember {
    std::string_view clothes;
    FigureStyle style;
};

// The people of the story by the clothes material the scenes give them. A hire keeps the
// haircut of their interview when they start in the staff's clothes.
constexpr std::array kCast{
    CastMember{"clothesboss", {Outfit::Suit, Hair::Receding, false}},
    CastMember{"clothesplayer", {Outfit::Blazer, Hair::Ponytail, true}},
    CastMember{"clothesdesigner", {Outfit::Casual, Hair::Bun, true}},
    // Candidates, in the order the days meet them.
    CastMember{"clothesDaniel", {Outfit::Shirt, Hair::Short, false}},
    CastMember{"clothesJack", {Outfit::Shirt, Hair::Curly, false}},
    CastMember{"clothesEmma", {Outfit::Shirt, Hair::Ponytail, true}},
    CastMember{"clothesOliver", {Outfit::Shirt, Hair::Short, false}},
    CastMember{"clothesLucas", {Outfit::Shirt, Hair::Parted, false}},
    CastMember{"clothesFreya", {Outfit::Shirt, Hair::Long, true}},
    CastMember{"clothesHarry", {Outfit::Shirt, Hair::Parted, false}},
    CastMember{"clothesLilly", {Outfit::Shirt, Hair::Bun, true}},
    CastMember{"clothesNoah", {Outfit::Shirt, Hair::Curly, false}},
    CastMember{"clothesBen", {Outfit::Shirt, Hair::Short, false}},
    CastMember{"clothesOlivia", {Outfit::Shirt, Hair::Long, true}},
    CastMember{"clothesSophie", {Outfit::Shirt, Hair::Ponytail, true}},
    CastMember{"clothesMaya", {Outfit::Shirt, Hair::Long, true}},
    CastMember{"clothesTom", {Outfit::Shirt, Hair::Receding, false}},
    CastMember{"clothesNina", {Outfit::Shirt, Hair::Bun, true}},
    CastMember{"clothesSam", {Outfit::Shirt, Hair::Short, false}},
    // The hires at work.
    CastMember{"clothesjack", {Outfit::Casual, Hair::Curly, false}},
    CastMember{"clothesfreya", {Outfit::Casual, Hair::Long, true}},
    CastMember{"clothesharry", {Outfit::Casual, Hair::Parted, false}},
    CastMember{"clotheslilly", {Outfit::Casual, Hair::Bun, true}},
    CastMember{"clothessophie", {Outfit::Casual, Hair::Ponytail, true}},
    CastMember{"clothesmaya", {Outfit::Casual, Hair::Long, true}},
    // Those the player may hire in the story's hires' place.
    CastMember{"clothesoliver", {Outfit::Casual, Hair::Short, false}},
    CastMember{"clotheslucas", {Outfit::Casual, Hair::Parted, false}},
    CastMember{"clothesben", {Outfit::Casual, Hair::Short, false}},
    CastMember{"clothesnoah", {Outfit::Casual, Hair::Curly, false}},
    CastMember{"clothestom", {Outfit::Casual, Hair::Receding, false}},
    CastMember{"clothesnina", {Outfit::Casual, Hair::Bun, true}},
    CastMember{"clothessam", {Outfit::Casual, Hair::Short, false}},
};

}  // namespace

FigureStyle figureStyleFor(std::string_view clothes, std::string_view name) {
    for (const CastMember& member : kCast)
        if (member.clothes == clothes) return member.style;
    const std::size_t h = std::hash<std::string_view>{}(name);
    FigureStyle style;
    style.slight = (h / 3) % 2 == 0;
    // Short, parted or curly for the broader builds; long, ponytail or bun for the slighter.
    constexpr std::array<Hair, 3> broad{Hair::Short, Hair::Parted, Hair::Curly};
    constexpr std::array<Hair, 3> slight{Hair::Long, Hair::Ponytail, Hair::Bun};
    style.hair = (style.slight ? slight : broad)[(h / 11) % 3];
    return style;
}

}  // namespace td
