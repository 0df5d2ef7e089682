#pragma once
// Which drawn icon a sprite name asks for, by the words in it.
#include <string>
#include <string_view>
#include <vector>

namespace td {

enum class IconKind {
    None,
    Pause,
    Play,
    Home,
    Restart,
    Close,
    Lock,
    Star,
    FastForward,
    SwitchOn,
    SwitchOff,
    Sound,
    Check
};

// Words of a sprite name, lower case: "soundOff_btn" -> sound, off, btn.
std::vector<std::string> nameWords(std::string_view name);
// The icon of the first word that names one ("off" before "on"), or None.
IconKind iconFor(std::string_view spriteName);

}  // namespace td
