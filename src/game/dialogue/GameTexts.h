#pragma once
// The game's own interface texts that no text identifier names (the title, the ad-break
// panels, the skip button, the language names, ...). They live in data/text/game/CODE.json,
// one flat table per language (name -> text) like the identifiers' tables, and are looked up
// by name through the same localization facility: a name is an identifier's first, then one
// of these, among them the lines made for each candidate the player may hire
// (game/state/Hires.h). Every name here has a text in all ten tables (`twentydays --check`).
#include <span>
#include <string_view>

namespace td {

std::span<const std::string_view> gameTextNames();

}  // namespace td
