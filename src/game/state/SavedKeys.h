#pragma once
// The saved keys that carry progress and settings between scenes and runs, with the value
// read when a key is absent and the range the game accepts. A stored value outside its range
// (an old or edited save) reads as the nearest valid value, so no list of twenty days is ever
// indexed past its end. Every read goes to the store again: nothing is cached.
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "platform/Store.h"

namespace td::saved {

struct IntKey {
    const char* name;
    int absent;  // read when the key was never written
    int min, max;
};

struct TextKey {
    const char* name;
    const char* absent;
};

inline constexpr int kDays = 20;

//                                  key                absent  range
inline constexpr IntKey levelNo{"levelNo", 0, 0, kDays - 1};
inline constexpr IntKey UnlockedLevel{"UnlockedLevel", 0, 0, kDays};
inline constexpr IntKey videounlock{"videounlock", 0, 0, kDays - 1};
// Only 1 and 2 route a reward; any other value is meaningful too ("nobody"), so no clamping.
inline constexpr IntKey rewardvideo{"rewardvideo", 0, INT_MIN, INT_MAX};
// The text service refuses an index outside its languages and says so, the language staying
// as it was; a damaged value is left for it to judge, so no clamping.
inline constexpr IntKey languageset{"languageset", 1, INT_MIN, INT_MAX};
inline constexpr IntKey onetimereview{"onetimereview", 0, INT_MIN, INT_MAX};
inline constexpr TextKey watchvideovalue{"watchvideovalue", ""};
// 1 once the ending after day 20 has been shown: the main menu then offers it again.
inline constexpr IntKey endingSeen{"endingSeen", 0, 0, 1};
// The player's choice to share anonymous play statistics: 1 yes, 0 no, absent (-1) not chosen
// yet, which reads as the build's setting (sharesStats).
inline constexpr IntKey sharestats{"sharestats", -1, -1, 1};

inline int clampTo(const IntKey& key, int value) { return std::clamp(value, key.min, key.max); }

// The value as stored, for the one rule about an exact stored value: the menu keeps a record of
// exactly 20 as 19 and leaves a damaged larger one as it is. Everything else reads `read`.
inline int readAsStored(const Store* store, const IntKey& key) {
    return store ? store->getInt(key.name, key.absent) : key.absent;
}
inline int read(const Store* store, const IntKey& key) { return clampTo(key, readAsStored(store, key)); }
inline void write(Store* store, const IntKey& key, int value) {
    if (store) store->setInt(key.name, value);
}

inline std::string read(const Store* store, const TextKey& key) {
    return store ? store->getString(key.name, key.absent) : key.absent;
}
inline void write(Store* store, const TextKey& key, std::string_view value) {
    if (store) store->setString(key.name, std::string(value));
}
// Whether play statistics may leave the device: the player's choice, else the build's.
inline bool sharesStats(const Store* store, bool buildDefault) {
    const int chosen = read(store, sharestats);
    return chosen == -1 ? buildDefault : chosen == 1;
}
// Every test of the video mode compares with "true": absent and "false" mean the same.
inline bool isTrue(const Store* store, const TextKey& key) { return read(store, key) == "true"; }

}  // namespace td::saved
