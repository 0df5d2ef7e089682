/*
 * Splits a sprite name into lower-case words and looks them up in a fixed table to choose an icon.
 * The table's order decides, not the order in the name: "playOff" gives SwitchOff because "off"
 * stands before "play".
 */
#include "app/desktop/IconNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace td {

namespace {

struct IconWord {
    std::string_view word;
    IconKind kind;
};
// Checked in order: "off" before "on", and both before "sound", so "soundOff" is a switch that is off.
constexpr std::array<IconWord, 22> kIconWords{{
    {"off", IconKind::SwitchOff},    {"on", IconKind::SwitchOn},      {"pause", IconKind::Pause},
    {"play", IconKind::Play},        {"resume", IconKind::Play},      {"next", IconKind::Play},
    {"continue", IconKind::Play},    {"home", IconKind::Home},        {"menu", IconKind::Home},
    {"restart", IconKind::Restart},  {"retry", IconKind::Restart},    {"replay", IconKind::Restart},
    {"close", IconKind::Close},      {"exit", IconKind::Close},       {"cross", IconKind::Close},
    {"lock", IconKind::Lock},        {"locked", IconKind::Lock},      {"star", IconKind::Star},
    {"ffwd", IconKind::FastForward}, {"fast", IconKind::FastForward}, {"sound", IconKind::Sound},
    {"tick", IconKind::Check},
}};

}  // namespace

std::vector<std::string> nameWords(std::string_view name) {
    std::vector<std::string> words;
    std::string current;
    auto push = [&] {
        if (!current.empty()) words.push_back(current), current.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        // isalpha and its kin are undefined for negative values, which a plain char can hold.
        const auto c = static_cast<unsigned char>(name[i]);
        // Digits, underscores and other non-letters end a word and are dropped: "star2_btn" gives
        // star, btn.
        if (!std::isalpha(c)) {
            push();
            continue;
        }
        // A capital starts a word only after a lower-case letter, so "PAUSE" stays whole.
        if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) push();
        current.push_back(static_cast<char>(std::tolower(c)));
    }
    push();
    return words;
}

IconKind iconFor(std::string_view spriteName) {
    const auto words = nameWords(spriteName);
    // Whole words are compared, so the "on" inside "button" does not match.
    for (const IconWord& w : kIconWords)
        if (std::find(words.begin(), words.end(), w.word) != words.end()) return w.kind;
    return IconKind::None;
}

}  // namespace td
