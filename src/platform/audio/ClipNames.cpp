/*
 * Checks a clip name's path first, then its characters.
 */
#include "platform/audio/ClipNames.h"

#include <algorithm>
#include <cctype>

#include "platform/DataPath.h"

namespace td {

bool safeClipName(const std::string& name) {
    if (!staysBelowFolder(name)) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative char values, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/' || c == ' ';
    });
}

}  // namespace td
