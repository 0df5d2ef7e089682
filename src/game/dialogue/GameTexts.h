#pragma once
// The game's own texts that the identifier table lacks: lines the days need that no
// identifier was made for (day 7's instruction and objective, day 8's fourth introduction).
// They live in data/text/game/CODE.json, one flat JSON object of name -> text per language,
// and are looked up by name after the identifiers, so a dialogue box or label of the scene
// data names them as it names an identifier. No name may also be an identifier's.
#include <span>
#include <string_view>

namespace td {

std::span<const std::string_view> gameTextNames();

}  // namespace td
